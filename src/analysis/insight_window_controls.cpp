// Building the insight window: the period and year chooser above, the chart, the card in
// focus, what stands out and the group shares beside the readings behind a card, and the
// buttons below.

#include "analysis/insight_window.h"

#include "analysis/card_chart.h"
#include "common/focus_cue.h"
#include "common/key_preview.h"
#include "common/placed_controls.h"
#include "common/widget_style.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>

namespace morvelin {

namespace {

// The window's starting size; the user can resize it afterwards.
constexpr QSize kStartSize(900, 700);

QLabel *MakeText(QWidget *parent, const char *name)
{
    // Text wraps and can be selected with the mouse, so sentences fit any width and can be copied
    // by hand.
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QPushButton *MakeInsightButton(QWidget *parent, const char *name, const QString &caption,
                               const QString &hint)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(hint);
    button->setCursor(Qt::PointingHandCursor);
    // Auto-default is off, so no button takes the default role when it gains focus.
    button->setAutoDefault(false);
    return button;
}

QLabel *Heading(QWidget *parent, const QString &text)
{
    auto *label = new QLabel(text, parent);
    // The heading is bold at 13 pixels in the parent's font family.
    label->setFont(PixelFont(parent->font().family(), 13, true));
    return label;
}

} // namespace

void TInzicht::buildControls()
{
    // The font is set before the controls are made, so the children and Heading pick up this
    // family.
    setFont(PixelFont(QStringLiteral("MS Sans Serif"), 13));
    resize(kStartSize);

    lbVragen = MakeText(this, "lbVragen");
    // The sample heading stands out at 15 pixels, bold.
    lbVragen->setFont(PixelFont(font().family(), 15, true));
    edJaar = new QLineEdit(this);
    edJaar->setObjectName(QStringLiteral("edJaar"));
    // The placeholder shows "alle" while the field is empty, and an empty field means all years.
    edJaar->setPlaceholderText(QStringLiteral("alle"));
    edJaar->setFixedWidth(48);
    edJaar->setToolTip(QStringLiteral("Typ een jaar (26 of 2026) en Enter; leeg is alle jaren"));
    btLess = MakeInsightButton(this, "btLess", QStringLiteral("<<<"), QStringLiteral("Vroeger"));
    btMore = MakeInsightButton(this, "btMore", QStringLiteral(">>>"), QStringLiteral("Later"));
    // Both step buttons get the same narrow width and go through NameByHint.
    for (QPushButton *step : {btLess, btMore}) {
        step->setFixedWidth(44);
        NameByHint(step);
    }
    btAlles = MakeInsightButton(this, "btAlles", QStringLiteral("Alle jaren"),
                                QStringLiteral("Zet het jaarfilter uit"));
    auto *top = new QHBoxLayout;
    top->addWidget(lbVragen, 1);
    top->addWidget(new QLabel(QStringLiteral("Jaar:"), this));
    top->addWidget(edJaar);
    top->addWidget(btLess);
    top->addWidget(btMore);
    top->addWidget(btAlles);

    auto *explanation = MakeText(this, "lbUitleg");
    // The explanation is fixed text and sits between the year chooser and the chart.
    explanation->setText(
        QStringLiteral("Elke staaf telt in hoeveel vragen een kaart bij de drie gekozen "
                       "kaarten zat. De zwarte streep is wat eerlijk schudden gemiddeld geeft "
                       "('verwacht'), het grijze vlak de gewone speling daaromheen: tot twee keer "
                       "de ± achter 'verwacht'. Door toeval steken er altijd wel een paar kaarten "
                       "buiten het vlak uit; gemarkeerd wordt alleen een kaart waarvan toeval de "
                       "afwijking niet meer verklaart."));

    Grafiek = new CardChart(this);
    Grafiek->setObjectName(QStringLiteral("Grafiek"));
    lbKaart = MakeText(this, "lbKaart");

    // However many cards stand out, every sentence can be read: the findings scroll.
    auto *findingsArea = new QScrollArea(this);
    findingsArea->setObjectName(QStringLiteral("saBevindingen"));
    findingsArea->setFrameShape(QFrame::NoFrame);
    // The page follows the area's width, so its labels wrap instead of widening it.
    findingsArea->setWidgetResizable(true);
    findingsArea->setAccessibleName(QStringLiteral("Wat opvalt"));
    // With the page following the width, no horizontal scroll bar is shown.
    findingsArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *findingsPage = new QWidget(findingsArea);
    lbOpvallend = MakeText(findingsPage, "lbOpvallend");
    lbGeheel = MakeText(findingsPage, "lbGeheel");
    lbGroepen = MakeText(findingsPage, "lbGroepen");
    auto *findings = new QVBoxLayout(findingsPage);
    findings->setContentsMargins(0, 0, 0, 0);
    findings->addWidget(Heading(findingsPage, QStringLiteral("Wat opvalt")));
    findings->addWidget(lbOpvallend);
    findings->addWidget(lbGeheel);
    findings->addSpacing(6);
    findings->addWidget(
        Heading(findingsPage, QStringLiteral("Groepen: hun deel van alle gekomen kaarten")));
    findings->addWidget(lbGroepen);
    // The stretch keeps the sections at the top when the page is taller than its text.
    findings->addStretch(1);
    findingsArea->setWidget(findingsPage);
    // As high as the window gives it, not as high as all its sentences.
    findingsArea->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    // This sets a floor under the Ignored height policy, so the findings keep some room when the
    // window is small.
    findingsArea->setMinimumHeight(120);

    lbLezingen = MakeText(this, "lbLezingen");
    lbxLezingen = new QListWidget(this);
    lbxLezingen->setObjectName(QStringLiteral("lbxLezingen"));
    // Every reading line has the same height, which lets the list skip measuring each item.
    lbxLezingen->setUniformItemSizes(true);
    lbxLezingen->setAccessibleName(QStringLiteral("Vragen waarin de kaart kwam"));
    auto *readings = new QVBoxLayout;
    readings->addWidget(lbLezingen);
    readings->addWidget(lbxLezingen, 1);

    auto *middle = new QHBoxLayout;
    // Findings and readings share the row's width equally.
    middle->addWidget(findingsArea, 1);
    middle->addSpacing(12);
    middle->addLayout(readings, 1);

    // The hint explains the one-sided, uncorrected p that the copied table holds.
    btKopieer = MakeInsightButton(
        this, "btKopieer", QStringLiteral("Kopieer"),
        WrappingHint(QStringLiteral("Kopieer de tabel naar het geheugen, om in een rekenblad "
                                    "te plakken. De p van een kaart is eenzijdig, naar de kant "
                                    "waar de kaart ligt, en niet gecorrigeerd voor de 78 "
                                    "kaarten; het oordeel is dat wel. Komt een kaart vaker "
                                    "dan toeval verklaart, dan zijn de andere kaarten voor "
                                    "'minder vaak' beoordeeld tegen de plaatsen die zij "
                                    "overliet: een lagere verwachting dan de getoonde.")));
    // Sluit only hides the window, as Escape does; the object and its controls stay.
    btSluit = MakeInsightButton(this, "btSluit", QStringLiteral("Sluit"), QString());
    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(btKopieer);
    bottom->addWidget(btSluit);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(explanation);
    // The chart takes the larger share of the height; the findings below scroll.
    layout->addWidget(Grafiek, 3);
    layout->addWidget(lbKaart);
    // Stretch 3 for the chart against 2 for the middle row means that, with height to spare, the
    // chart gets three fifths of it.
    layout->addLayout(middle, 2);
    layout->addLayout(bottom);

    // editingFinished comes on Enter and when the field loses focus; edJaarEditingFinished does
    // not judge again for a year that did not change.
    connect(edJaar, &QLineEdit::editingFinished, this, &TInzicht::edJaarEditingFinished);
    connect(btLess, &QPushButton::clicked, this, &TInzicht::btLessClick);
    connect(btMore, &QPushButton::clicked, this, &TInzicht::btMoreClick);
    connect(btAlles, &QPushButton::clicked, this, &TInzicht::btAllesClick);
    connect(btKopieer, &QPushButton::clicked, this, &TInzicht::btKopieerClick);
    connect(btSluit, &QPushButton::clicked, this, &QWidget::hide);
    // Moving the chart's focus only rewrites the card line, while choosing a bar lists its
    // readings.
    connect(Grafiek, &CardChart::focusedRowChanged, this, &TInzicht::showFocusedCard);
    connect(Grafiek, &CardChart::cardChosen, this, &TInzicht::listReadings);
    // activated follows the platform's activation rules and opens the reading through
    // savedSpreadChosen.
    connect(lbxLezingen, &QListWidget::activated, this, &TInzicht::openReading);

    ShowFocusCues(this);
    // The lambda returns true only for Escape, after hiding the window; for every other key it
    // returns false.
    new KeyPreview(this, [this](QKeyEvent *event) {
        if (event->key() != Qt::Key_Escape)
            return false;
        hide();
        return true;
    });
}

} // namespace morvelin
