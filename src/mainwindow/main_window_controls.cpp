// Building the main window's controls at their places, sizes, captions and hints.

#include "mainwindow/main_window.h"

#include "catalogue/card_catalogue.h"
#include "common/card_chooser.h"
#include "common/focus_cue.h"
#include "common/picture_box.h"
#include "common/placed_controls.h"
#include "common/widget_style.h"
#include "mainwindow/window_placement.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

namespace morvelin {

namespace {

// Background of the window and its canvas, set in FormCreate.
const QColor kWindowColour(210, 191, 213);
// Background of the label-mode radio group, set in FormCreate so that it stands out from the
// window colour.
const QColor kRadioGroupColour(219, 204, 221);
// Text colour of the large Help button and of the Magic Card button.
const QColor kPurple(128, 0, 128);

// Top-left corners on the canvas of a slot's picture and of its caption. Every picture takes
// kImageSize and every caption kLabelSize.
struct SlotPlace {
    QPoint image;
    QPoint label;
};
// The pyramid of four, three, two and one cards; each lower card stands between its two sources.
constexpr OneBased<SlotPlace, kSlotCount> kSlotPlaces{
    SlotPlace{{8, 37}, {8, 185}},      SlotPlace{{121, 37}, {121, 185}},
    SlotPlace{{235, 37}, {235, 185}},  SlotPlace{{381, 37}, {381, 185}},
    SlotPlace{{62, 202}, {62, 350}},   SlotPlace{{176, 202}, {176, 349}},
    SlotPlace{{289, 202}, {289, 350}}, SlotPlace{{121, 367}, {121, 515}},
    SlotPlace{{235, 367}, {235, 515}}, SlotPlace{{176, 533}, {287, 660}},
};
// All ten pictures have this size. The pyramid's spacing in kSlotPlaces (113 to 114 pixels across)
// leaves a few pixels between neighbours.
constexpr QSize kImageSize(108, 147);
constexpr QSize kLabelSize(108, 14);

// The compact layout's small flat buttons never take the focus.
QPushButton *MakeSmallButton(QWidget *parent, const char *name, const QRect &geometry,
                             const QString &caption, const QString &hint)
{
    // After MakeButton has placed the button with its caption and hint, it is made flat and
    // unfocusable and is hidden. RefreshSpread shows all six small buttons once slots 1 to 3 first
    // hold cards, and ToggleLayout hides all of them except btPlus in the full layout.
    QPushButton *button = MakeButton(parent, name, geometry, caption, hint);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFlat(true);
    button->hide();
    NameByHint(button);
    return button;
}

// A bar of the blue equals sign, painted as a style sheet of "background: blue;
// border-radius: 1px" would paint it: the first style sheet of the program made Qt set up
// its style-sheet machinery before the first frame, for two bars.
class EqualsBar final : public QFrame {
public:
    using QFrame::QFrame;

protected:
    // Draws with no pen, so the fill alone gives the bar its shape. Antialiasing softens the
    // one-pixel rounding on a bar only 3 pixels high.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(Qt::blue));
        // The rounded rectangle fills the whole bar. With a 30x3 bar, a radius of 1 rounds only
        // its corners.
        painter.drawRoundedRect(QRectF(rect()), 1, 1);
    }
};

// A caption line for the spread's count. It is placed with an empty size because SetFittedCaption
// sizes it; ShowMagicCard refits the same labels through that call whenever the count changes.
QLabel *MakeCountLabel(QWidget *parent, const char *name, QPoint at, const QString &caption)
{
    auto *label = Place(new QLabel(parent), name, QRect(at, QSize()));
    SetFittedCaption(label, caption);
    return label;
}

} // namespace

// Gives the window its name, title, frame buttons and font, then builds the scroll area and canvas
// that every other control is placed on. The creators run before setTabOrderAndFocus, which chains
// controls they make, and ShowFocusCues runs last, over the finished window.
void TForm1::createControls()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Morvelin - Herziene Versie 2.2"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // Children inherit this font unless they set their own, as the slot captions and the large
    // Help button do.
    setFont(PixelFont(QStringLiteral("Tahoma"), 13));

    // The full layout's controls live on one canvas; the window shows its top band
    // (compact) or all of it, with scroll bars on screens too low for it.
    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setObjectName(QStringLiteral("scrollArea"));
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setFocusPolicy(Qt::NoFocus);
    // The canvas is created without a parent; setWidget gives it to the scroll area, which then
    // owns it.
    m_canvas = new QWidget;
    m_canvas->setObjectName(QStringLiteral("canvas"));
    m_scrollArea->setWidget(m_canvas);
    // Lets eventFilter see presses on the bare canvas, which FormClick turns into dismissing the
    // Magic Card box.
    m_canvas->installEventFilter(this);
    // With zero margins the scroll area fills the window. While nothing is scrolled, canvas
    // positions are window positions, and CopySpreadPicture relies on this when it grabs the
    // window below the chooser row.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scrollArea);

    createCardSlots();
    createSideControls();
    createLowerControls();
    createRadioGroup();
    setTabOrderAndFocus();
    ShowFocusCues(this);
}

void TForm1::createCardSlots()
{
    for (int k = 1; k <= 3; ++k) {
        auto *chooser = new CardChooser(m_canvas);
        // Chooser k stands at x = 8 + 114(k-1), so at 8, 122 and 236, each 110 wide with a 4-pixel
        // gap between them. They start with the Rider Waite list, the deck that ComboBox4 and
        // m_lastDeck start on.
        Place(chooser, QStringLiteral("ComboBox%1").arg(k), QRect(8 + 114 * (k - 1), 7, 110, 22));
        OfferCards(*chooser, NumberedCardList(DeckId::RiderWaite));
        // k is captured by value, so each chooser applies only its own slot.
        connect(chooser, &CardChooser::chosen, this, [this, k] { ApplyChosenCard(k); });
        m_cardChoosers[k] = chooser;
    }

    // The deck chooser's items are read back through DeckFromIndex, so their order ties indices to
    // decks.
    ComboBox4 = Place(new CardChooser(m_canvas), "ComboBox4", QRect(376, 7, 113, 22));
    ComboBox4->replaceItems({QStringLiteral("Rider Waite Tarot"), QStringLiteral("Etteilla Tarot"),
                             QStringLiteral("Thierens Tarot")});
    // Starts on Rider Waite, matching the card lists just offered and the initial m_lastDeck.
    ComboBox4->setIndexQuietly(DeckIndex(DeckId::RiderWaite));
    connect(ComboBox4, &CardChooser::chosen, this, &TForm1::ApplyChosenDeck);

    // The Rnd button sits in the chooser row, just left of the deck chooser. With click focus it
    // stays out of the Tab chain.
    btRnd = MakeButton(m_canvas, "btRnd", QRect(347, 7, 28, 22), QStringLiteral("Rnd"),
                       QStringLiteral("Trek de kaarten!"));
    btRnd->setFocusPolicy(Qt::ClickFocus);
    NameByHint(btRnd);
    connect(btRnd, &QPushButton::clicked, this, &TForm1::btRndClick);

    // Each of the ten slots gets a picture and a caption at its place in kSlotPlaces.
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        const SlotPlace &place = kSlotPlaces[slot];
        auto *image =
            Place(new PictureBox(m_canvas), qPrintable(QStringLiteral("Image%1").arg(slot)),
                  QRect(place.image, kImageSize));
        m_images[slot] = image;

        auto *label = Place(new QLabel(m_canvas), qPrintable(QStringLiteral("Label%1").arg(slot)),
                            QRect(place.label, kLabelSize));
        label->setFont(PixelFont(QStringLiteral("Arial"), 12));
        // Slot 10's caption stands at (287, 660), to the right of the lower part of its picture (x
        // 176 to 284, y 533 to 680) rather than under it, so it is left-aligned to read away from
        // the card.
        label->setAlignment(slot == 10 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        // Captions start hidden; ApplyLabelMode shows each one as the label view says.
        label->hide();
        m_labels[slot] = label;
    }

    // The blue equals sign between the three chosen cards and the fourth.
    for (QFrame **shape : {&Shape1, &Shape2}) {
        // Shape1 at y 155 and Shape2 at y 160 are two 30x3 bars with a 2-pixel gap between them,
        // forming the equals sign. They stay hidden until RefreshSpread first shows the side
        // controls.
        const bool upper = shape == &Shape1;
        *shape = Place(new EqualsBar(m_canvas), upper ? "Shape1" : "Shape2",
                       QRect(348, upper ? 155 : 160, 30, 3));
        (*shape)->hide();
    }
}

// The compact layout's small buttons stand in a column at x 347, below the Rnd button and beside
// the three chosen cards.
void TForm1::createSideControls()
{
    btHelp1 = MakeSmallButton(m_canvas, "btHelp1", QRect(347, 37, 30, 25), QStringLiteral("?"),
                              QStringLiteral("Help"));
    btMC = MakeSmallButton(m_canvas, "btMC", QRect(347, 62, 30, 22), QStringLiteral("LST"),
                           QStringLiteral("Open Leggingen Lijst"));
    btBewr = MakeSmallButton(m_canvas, "btBewr", QRect(347, 84, 30, 22), QStringLiteral("Bew"),
                             QStringLiteral("Bewaar de Legging"));
    bt4X = MakeSmallButton(m_canvas, "bt4X", QRect(347, 107, 30, 22), QStringLiteral("TxT"),
                           QStringLiteral("4K.Text naar klembord"));
    btOmsch = MakeSmallButton(m_canvas, "btOmsch", QRect(347, 131, 30, 22), QStringLiteral("O"),
                              QStringLiteral("Wissel Labels"));
    btPlus = MakeSmallButton(m_canvas, "btPlus", QRect(347, 164, 30, 22), QStringLiteral("10K"),
                             QStringLiteral("Meer / Minder"));

    connect(btHelp1, &QPushButton::clicked, this, &TForm1::btHelpClick);
    // The LST button opens the history list, the same as the large Open Lijst button.
    connect(btMC, &QPushButton::clicked, this, &TForm1::btOpenenClick);
    connect(btBewr, &QPushButton::clicked, this, &TForm1::btBewrClick);
    connect(bt4X, &QPushButton::clicked, this, &TForm1::bt4XClick);
    connect(btOmsch, &QPushButton::clicked, this, &TForm1::btOmschClick);
    connect(btPlus, &QPushButton::clicked, this, &TForm1::btPlusClick);
}

void TForm1::createLowerControls()
{
    // The triangle check box is connected through clicked, so only the user's toggling runs
    // cbDriehoekClick; setChecked alone would not.
    cbDriehoek = Place(new QCheckBox(QStringLiteral("6-Kaart"), m_canvas), "cbDriehoek",
                       QRect(18, 417, 67, 23));
    cbDriehoek->setToolTip(QStringLiteral("Driehoek van 6 kaarten"));
    connect(cbDriehoek, &QCheckBox::clicked, this, &TForm1::cbDriehoekClick);

    btPenta = MakeButton(m_canvas, "btPenta", QRect(18, 446, 75, 25), QStringLiteral("Pentagram"),
                         QStringLiteral("Een 5-Kaarts legging"));
    connect(btPenta, &QPushButton::clicked, this, &TForm1::btPentaClick);
    btRndTrefwoord = MakeButton(m_canvas, "btRndTrefwoord", QRect(360, 467, 112, 24),
                                QStringLiteral("RWS Trefwoord"),
                                QStringLiteral("Random Trefwoorden bij de RWS Tarot"));
    // As the default button it is also what FormKeyDown clicks for Enter whenever no focused
    // button takes the key.
    btRndTrefwoord->setDefault(true);
    connect(btRndTrefwoord, &QPushButton::clicked, this, &TForm1::btRndTrefwoordClick);

    btOpenen =
        MakeButton(m_canvas, "btOpenen", QRect(18, 515, 75, 24), QStringLiteral("&Open Lijst"),
                   QStringLiteral("Open de Historylijst voor Keuzelegging, Bewerken of Analyse"));
    btBewaren = MakeButton(m_canvas, "btBewaren", QRect(18, 545, 75, 24),
                           QStringLiteral("&Bewaren"), QStringLiteral("Bewaar deze Legging"));
    connect(btOpenen, &QPushButton::clicked, this, &TForm1::btOpenenClick);
    connect(btBewaren, &QPushButton::clicked, this, &TForm1::btBewarenClick);

    lbNieuwMc = MakeCountLabel(m_canvas, "lbNieuwMc", QPoint(18, 578), QStringLiteral("Nieuw MC:"));
    lbQuint =
        MakeCountLabel(m_canvas, "lbQuint", QPoint(18, 598), QStringLiteral("Quintessence: "));
    lbOudMc = MakeCountLabel(m_canvas, "lbOudMc", QPoint(18, 620), QStringLiteral("Oud MC: "));

    // Copies the full text for the deck now shown, from the texts BuildExportTexts last built.
    bt10X = MakeButton(m_canvas, "bt10X", QRect(360, 602, 112, 24), QStringLiteral("Kopieer Tekst"),
                       QStringLiteral("Kopieer Text naar klembord"));
    bt10X->setFocusPolicy(Qt::ClickFocus);
    connect(bt10X, &QPushButton::clicked, this, &TForm1::bt10XClick);

    // Built without MakeButton, so it gets no tooltip.
    btBigImg = Place(new QPushButton(QStringLiteral("Kopieer Plaatje"), m_canvas), "btBigImg",
                     QRect(360, 626, 112, 24));
    // Its hint is kept for assistive tools but, unlike the others, never pops up.
    btBigImg->setAccessibleDescription(QStringLiteral("Kopieer Afbeelding naar klembord"));
    // Reached by Tab, but a click leaves the focus where the user was working.
    btBigImg->setFocusPolicy(Qt::TabFocus);
    connect(btBigImg, &QPushButton::clicked, this, &TForm1::btBigImgClick);

    // The full layout's Help button: flat, purple and unfocusable, like the small ones.
    btHelp = MakeButton(m_canvas, "btHelp", QRect(18, 646, 26, 24), QStringLiteral("?"),
                        QStringLiteral("Help"));
    btHelp->setFont(PixelFont(QStringLiteral("Times New Roman"), 15, true));
    btHelp->setFocusPolicy(Qt::NoFocus);
    btHelp->setFlat(true);
    NameByHint(btHelp);
    SetTextColour(btHelp, kPurple);
    connect(btHelp, &QPushButton::clicked, this, &TForm1::btHelpClick);

    // Opens the Magic Card box through magicCardBoxRequested; click focus keeps it out of the Tab
    // chain.
    btMagic = MakeButton(m_canvas, "btMagic", QRect(52, 646, 84, 24), QStringLiteral("Magic Card "),
                         QStringLiteral("Totaal van 10 kaarten"));
    btMagic->setFocusPolicy(Qt::ClickFocus);
    SetTextColour(btMagic, kPurple);
    connect(btMagic, &QPushButton::clicked, this, &TForm1::btMagicClick);
}

// The radio group is a plain widget holding a caption and four radio buttons. Each button's id is
// its index, 0 to 3, and labelMode casts that id straight to LabelMode.
void TForm1::createRadioGroup()
{
    RadioGroup1 = Place(new QWidget(m_canvas), "RadioGroup1", QRect(360, 495, 112, 103));
    auto *caption = new QLabel(QStringLiteral("LABELS:"), RadioGroup1);
    caption->setGeometry(6, 2, 100, 16);

    m_labelModes = new QButtonGroup(this);
    const QString items[kLabelModeCount] = {QStringLiteral("&Geen"), QStringLiteral("&RWS naam"),
                                            QStringLiteral("&Trefwoord"),
                                            QStringLiteral("&Astro / Div.")};
    for (int mode = 0; mode < kLabelModeCount; ++mode) {
        auto *radio = new QRadioButton(items[mode], RadioGroup1);
        radio->setObjectName(QStringLiteral("RadioGroup1Item%1").arg(mode));
        // The buttons stand at y 20, 40, 60 and 80, under the LABELS caption.
        radio->setGeometry(8, 20 + 20 * mode, 100, 19);
        // Every item starts with click focus; only the checked one is later given StrongFocus.
        radio->setFocusPolicy(Qt::ClickFocus);
        m_labelModes->addButton(radio, mode);
    }
    // The item is checked before the idToggled connection exists, so construction does not run
    // RadioGroup1Click on a spread that has not been drawn yet.
    m_labelModes->button(int(LabelMode::Name))->setChecked(true);
    // Tab enters the group at its checked item; the arrow keys move within it.
    m_labelModes->button(int(LabelMode::Name))->setFocusPolicy(Qt::StrongFocus);
    // Every change of the checked item, by a click or by code, runs the click handling.
    connect(m_labelModes, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        // The focus policy follows the checked state, so the newly checked item becomes the
        // group's only Tab stop and the unchecked one leaves the chain.
        m_labelModes->button(id)->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
        if (checked)
            RadioGroup1Click();
    });
}

void TForm1::setTabOrderAndFocus()
{
    // Tab order runs through the choosers, the lower buttons, the four radio items, the picture
    // button, the check box and Pentagram. Radio items that are not checked have click focus, so
    // Tab passes over them.
    QWidget *const order[] = {m_cardChoosers[1],
                              m_cardChoosers[2],
                              m_cardChoosers[3],
                              ComboBox4,
                              btOpenen,
                              btBewaren,
                              btRndTrefwoord,
                              m_labelModes->button(0),
                              m_labelModes->button(1),
                              m_labelModes->button(2),
                              m_labelModes->button(3),
                              btBigImg,
                              cbDriehoek,
                              btPenta};
    // Each control is chained after the one before it, starting from the second.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// Runs from the constructor after createControls, so every control it sizes or colours already
// exists.
void TForm1::FormCreate()
{
    // Fill the three numbered lists now, before the window is first shown.
    for (const DeckId deck : kDecks)
        NumberedCardList(deck);

    // primaryScreen can be null when there is no screen; PlaceMainWindow then gets an empty size.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const MainWindowPlacement placement = PlaceMainWindow(screen ? screen->size() : QSize());
    m_scrollBarsInFullLayout = placement.scrollBarsInFullLayout;
    m_fullClientHeight = placement.fullClientHeight;
    move(placement.topLeft);
    // applyLayoutSize reads m_scrollBarsInFullLayout and m_fullClientHeight, so both are set
    // before it runs.
    m_compactLayout = true;
    applyLayoutSize();
    m_sideControlsShown = false;
    m_labelCycle = 0;

    // The window and its canvas share one colour, and the radio group gets its own lighter shade.
    UseOwnColours(this, kWindowColour);
    SetBackground(m_canvas, kWindowColour);
    SetBackground(RadioGroup1, kRadioGroupColour);
}

} // namespace morvelin
