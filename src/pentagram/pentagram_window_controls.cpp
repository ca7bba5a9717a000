// Building the Pentagram window's controls at their places, sizes and fonts, with the
// star and circle behind the cards.

#include "pentagram/pentagram_window.h"

#include "catalogue/card_catalogue.h"
#include "catalogue/card_picture.h"
#include "common/card_chooser.h"
#include "common/picture_box.h"
#include "common/placed_controls.h"
#include "common/widget_style.h"
#include "pentagram/pentagram_spread.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace morvelin {

namespace {

// Fixed by setFixedSize below, since every control sits at absolute coordinates within these 498
// by 699 pixels.
constexpr QSize kClientSize(498, 699);
const QColor kAntiqueWhite(250, 235, 215);
const QColor kNavy(0, 0, 128);
const QColor kFuchsia(255, 0, 255);

// Chooser and label share the width 108, so an image 10 pixels to the right of them, as at
// position 1 (192 to 202), centres the 88-wide picture: (108 − 88) / 2 = 10.
constexpr int kChooserWidth = 108;
constexpr int kChooserHeight = 22;
constexpr QSize kImageSize(88, 149);
constexpr int kLabelWidth = 108;
constexpr int kLabelHeight = 16;

// Top-left corners of one position's controls; the sizes come from the constants above. At
// position 1 the chooser ends at 10 + 22 = 32, where the picture begins, and the picture ends at
// 32 + 149 = 181, just above the label at 184.
struct PositionPlace {
    QPoint chooser; // position 6 has none
    QPoint image;
    QPoint label;
};
// The points of the star: 1 at the top, 4 and 3 upper left and right, 2 and 5 lower left
// and right; 6 in the centre.
constexpr OneBased<PositionPlace, kSixthPosition> kPlaces{
    PositionPlace{{192, 10}, {202, 32}, {192, 184}},
    PositionPlace{{80, 381}, {90, 402}, {80, 552}},
    PositionPlace{{368, 146}, {378, 168}, {368, 318}},
    PositionPlace{{20, 146}, {30, 168}, {20, 318}},
    PositionPlace{{304, 381}, {316, 402}, {304, 552}},
    PositionPlace{{}, {202, 211}, {192, 360}},
};

constexpr int kPositionTextLeft = 35;
// The top of each numbered explanation line under the star, one per position, about 16 pixels
// apart.
constexpr OneBased<int, kSixthPosition> kPositionTextTops{573, 589, 605, 622, 638, 655};
constexpr OneBased<const char *, kSixthPosition> kPositionTexts{
    "(1) - Huidige situatie waarvan men vertrekt.",
    "(2) - Je bestemming waar je je van bewust wordt.",
    "(3) - De uitdagingen die je op je weg tegenkomt.",
    "(4) - Wat je geeft en waar je hulp kan verwachten op je weg.",
    "(5) - Het doel dat je probeert te bereiken en hoe dit je aanpakt.",
    "(6) - Advies, de raad die de kaarten je geven. ",
};

QFont SegoeFont(int pixels)
{
    return PixelFont(QStringLiteral("Segoe UI"), pixels);
}

} // namespace

// Called once, from buildControls. Creation order sets the stacking, since later siblings draw
// over earlier ones, and the tab order at the end needs the choosers and buttons to exist already.
void TForm3::createControls()
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Pentagram - De Weg die je gaat"));
    // Changing window flags hides a widget in Qt, which does no harm here because showOver builds
    // the window before it shows it.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(kClientSize);
    setFont(SegoeFont(12));
    UseOwnColours(this, kAntiqueWhite);

    // First, so that it lies behind everything else; drawn from its top-left corner,
    // which puts the star's centre behind the sixth card.
    ImCirkel = Place(new QLabel(this), QStringLiteral("ImCirkel"), QRect(8, 53, 482, 519));
    ImCirkel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ImCirkel->setPixmap(QPixmap(QString::fromLatin1(kPentagramPictureResource)));
    // Mouse clicks pass through the picture to whatever lies under the pointer.
    ImCirkel->setAttribute(Qt::WA_TransparentForMouseEvents);

    createPositions();
    createPositionTexts();
    createButtons();

    // Tab goes through choosers 1 to 5, then Open, Save and Trefwoord; the help button takes no
    // focus and so is left out.
    QWidget *const order[] = {m_boxes[1], m_boxes[2], m_boxes[3], m_boxes[4],
                              m_boxes[5], btOpe,      btSave,     btTrefTroef};
    // Links each widget to the one before it: eight widgets give seven links.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// Every position gets a frame, a picture and a caption; only positions 1 to 5 also get a chooser.
void TForm3::createPositions()
{
    for (int k = 1; k <= kSixthPosition; ++k) {
        const PositionPlace &place = kPlaces[k];
        const QRect imageRect(place.image, kImageSize);
        // The frame lies under the picture, which is narrower than its box.
        auto *bevel = Place(new QFrame(this), QStringLiteral("Bevel%1").arg(k), imageRect);
        bevel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        m_images[k] = Place(new PictureBox(this), QStringLiteral("Image%1").arg(k), imageRect);

        // Starts with the bare position number, the same caption that emptyPosition puts back.
        auto *label =
            Place(new QLabel(EmptyPositionCaption(k), this), QStringLiteral("Label%1").arg(k),
                  QRect(place.label, QSize(kLabelWidth, kLabelHeight)));
        label->setAlignment(Qt::AlignCenter);
        m_labels[k] = label;

        if (k > kPentagramPositions)
            continue;
        auto *box = Place(new CardChooser(this), QStringLiteral("Box%1").arg(k),
                          QRect(place.chooser, QSize(kChooserWidth, kChooserHeight)));
        box->setCursor(Qt::PointingHandCursor);
        // Every chooser offers the Rider Waite list, matching the pictures that showPositionCard
        // draws.
        OfferCards(*box, NumberedCardList(DeckId::RiderWaite));
        // k is captured by value, so each chooser reports its own position to BoxChange.
        connect(box, &CardChooser::chosen, this, [this, k] { BoxChange(k); });
        m_boxes[k] = box;
    }
}

void TForm3::createPositionTexts()
{
    for (int k = 1; k <= kSixthPosition; ++k) {
        auto *text = new QLabel(QString::fromUtf8(kPositionTexts[k]), this);
        // The names continue after the position captions: with five positions, k = 1 gives Label7
        // and k = 6 gives Label12, after the captions Label1 to Label6.
        text->setObjectName(QStringLiteral("Label%1").arg(kPentagramPositions + 1 + k));
        text->setFont(SegoeFont(k <= 2 ? 13 : 12));
        SetTextColour(text, kNavy);
        // The width follows the text, so only the top-left corner is placed.
        text->adjustSize();
        text->move(kPositionTextLeft, kPositionTextTops[k]);
    }
}

void TForm3::createButtons()
{
    btTrefTroef =
        MakeButton(this, "btTrefTroef", QRect(415, 578, 75, 24), QStringLiteral("Trefwoord"));
    btOpe = MakeButton(this, "btOpe", QRect(202, 672, 42, 24), QStringLiteral("Open"));
    btSave = MakeButton(this, "btSave", QRect(248, 672, 42, 24), QStringLiteral("Save"));
    SpeedButton1 = MakeButton(this, "SpeedButton1", QRect(465, 661, 25, 32), QStringLiteral("?"));
    SpeedButton1->setFont(PixelFont(QStringLiteral("Segoe Script"), 24, true));
    // NoFocus keeps it out of the Tab chain and lets a click leave the focus where it was.
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    SpeedButton1->setFlat(true);
    // It opens the help at the Pentagram: a screen reader says so instead of "?".
    SpeedButton1->setAccessibleName(QStringLiteral("Help"));
    SetTextColour(SpeedButton1, kFuchsia);

    connect(btTrefTroef, &QPushButton::clicked, this, &TForm3::btTrefTroefClick);
    connect(btOpe, &QPushButton::clicked, this, &TForm3::btOpeClick);
    connect(btSave, &QPushButton::clicked, this, &TForm3::btSaveClick);
    connect(SpeedButton1, &QPushButton::clicked, this, &TForm3::SpeedButton1Click);
}

} // namespace morvelin
