// The main window's labels and hints, the Magic Card, random keywords and the clipboard.

#include "mainwindow/main_window.h"

#include "catalogue/card_texts.h"
#include "common/card_chooser.h"
#include "common/clock.h"
#include "common/dialogs.h"
#include "common/picture_box.h"
#include "common/random_source.h"
#include "common/widget_style.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace morvelin {

// Relies on the button ids from createRadioGroup matching the LabelMode values, 0 to 3.
LabelMode TForm1::labelMode() const
{
    return LabelMode(m_labelModes->checkedId());
}

// Checking a new item fires idToggled, which runs RadioGroup1Click. The guard makes setting the
// current mode run nothing.
void TForm1::setLabelMode(LabelMode mode)
{
    if (mode != labelMode())
        m_labelModes->button(int(mode))->setChecked(true);
}

void TForm1::setLabelColour(const QColor &colour)
{
    for (QLabel *label : m_labels)
        SetTextColour(label, colour);
}

LabelView TForm1::labelView() const
{
    return ComposeLabelView(labelMode(), deckId(), isTriangle(), m_spread.allTexts());
}

// Resets the captions to black, which undoes the blue of random keywords. It then sets each slot's
// caption, hint and visibility from one composed view and passes that view's Magic Card text on.
void TForm1::ApplyLabelMode()
{
    setLabelColour(Qt::black);
    const LabelView view = labelView();
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        m_labels[slot]->setText(view.captions[slot]);
        m_images[slot]->setToolTip(view.hints[slot]);
        m_labels[slot]->setVisible(view.captionVisible[slot]);
    }
    setMagicCardText(view.magic);
}

void TForm1::applyMagicCardLabelMode()
{
    setMagicCardText(labelView().magic);
}

QString TForm1::labelCaption(int slot) const
{
    return m_labels[slot]->text();
}

void TForm1::setMagicCardText(const MagicCardText &text)
{
    m_magicText = text;
    emit magicCardTextChanged(m_magicText);
}

// Does nothing until slots 1 to 3 hold cards. setMagicCard runs before magicCardChanged is
// emitted, so listeners find slot 11's texts already filled. When there is a new Magic Card, its
// name replaces the caption and the previous hint is kept.
void TForm1::ShowMagicCard()
{
    if (!m_spread.isComplete())
        return;
    const DeckId deck = deckId();
    const SpreadCount count = m_spread.count(deck, isTriangle());
    const CountLineTexts lines = ComposeCountLines(deck, count);
    SetFittedCaption(lbOudMc, lines.oldMagicCard);
    SetFittedCaption(lbQuint, lines.quintessence);
    m_spread.setMagicCard(deck, count);
    emit magicCardChanged(deck, count.magicCard);
    lbNieuwMc->setVisible(lines.newMagicCard.has_value());
    if (lines.newMagicCard) {
        SetFittedCaption(lbNieuwMc, *lines.newMagicCard);
        setMagicCardText({CardName(deck, count.newMagicCard), true, m_magicText.hint});
    }
}

// Keeps m_labelCycle on the checked mode, so the O button's next step continues from the mode
// chosen here.
void TForm1::RadioGroup1Click()
{
    m_labelCycle = int(labelMode());
    ApplyLabelMode();
    BuildExportTexts();
    ComboBox4->setFocus();
}

// When the mode changes, setLabelMode already runs RadioGroup1Click; the calls below also cover a
// cycle step that lands on the mode already checked.
void TForm1::btOmschClick()
{
    m_labelCycle = NextLabelCycle(m_labelCycle);
    setLabelMode(LabelMode(m_labelCycle));
    ApplyLabelMode();
    BuildExportTexts();
    ComboBox4->setFocus();
}

// The order matters: ApplyChosenDeck rebuilds the captions for Rider Waite and keyword mode, and
// only then does DrawRandomKeywords overwrite them. Drawing first would have the keywords
// replaced.
void TForm1::btRndTrefwoordClick()
{
    setLabelMode(LabelMode::Keyword);
    ComboBox4->setIndexQuietly(DeckIndex(DeckId::RiderWaite));
    ApplyChosenDeck();
    DrawRandomKeywords();
}

void TForm1::DrawRandomKeywords()
{
    if (!m_spread.isComplete())
        return;
    setLabelColour(Qt::blue);
    // Each slot draws on its own: the same card twice may show two different keywords.
    for (int slot = 1; slot <= kSlotCount; ++slot)
        m_labels[slot]->setText(RandomRwsKeyword(m_spread.card(slot), m_services.random));
}

// Reads captions and hints from the widgets as shown, so random keywords are exported as they
// appear.
ExportInputs TForm1::readExportInputs() const
{
    ExportInputs inputs;
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        inputs.labels[slot] = m_labels[slot]->text();
        inputs.hints[slot] = m_images[slot]->toolTip();
    }
    inputs.magicLabel = m_magicText.caption;
    inputs.magicHint = m_magicText.hint;
    return inputs;
}

void TForm1::BuildExportTexts()
{
    m_exportTexts = morvelin::BuildExportTexts(readExportInputs(), labelMode(), isTriangle(),
                                               m_services.clock.today());
}

void TForm1::bt10XClick()
{
    QGuiApplication::clipboard()->setText(m_exportTexts.full[deckId()]);
}

void TForm1::bt4XClick()
{
    QGuiApplication::clipboard()->setText(m_exportTexts.four[deckId()]);
}

void TForm1::btBigImgClick()
{
    CopySpreadPicture();
}

void TForm1::CopySpreadPicture()
{
    // The picture shows the cards and their labels only; the controls step aside for it.
    QWidget *const controls[] = {
        Shape1,  Shape2, btPlus,         btOpenen,    btBewaren, btHelp,   cbDriehoek, btMagic,
        lbQuint, btRnd,  btRndTrefwoord, RadioGroup1, bt10X,     btBigImg, lbNieuwMc,  lbOudMc};
    // Records whether each control was shown before hiding it, so only those controls are shown
    // again afterwards.
    bool wasShown[std::size(controls)];
    // The focus rests on the window itself meanwhile: no control in the picture draws a
    // focus frame, and hiding the focused control moves the focus nowhere else.
    QPointer<QWidget> focused = QApplication::focusWidget();
    setFocus(Qt::OtherFocusReason);
    for (std::size_t i = 0; i < std::size(controls); ++i) {
        // isHidden reports the control's own hidden state, not its parent's, so restoring it
        // returns each control to exactly what it was.
        wasShown[i] = !controls[i]->isHidden();
        controls[i]->hide();
    }
    // Rendered from the window itself, below the row of choosers: nothing lying over the
    // window on screen ends up in the picture.
    constexpr int kChooserRowHeight = 30;
    // Grabs the window from y 30 down to its bottom at full width.
    const QImage picture =
        grab(QRect(0, kChooserRowHeight, width(), height() - kChooserRowHeight)).toImage();
    for (std::size_t i = 0; i < std::size(controls); ++i)
        controls[i]->setVisible(wasShown[i]);
    if (focused)
        focused->setFocus(Qt::OtherFocusReason);

    QGuiApplication::clipboard()->setImage(picture);
    m_services.dialogs.message(QStringLiteral("Afbeelding is gekopieerd naar Klembord."));
}

} // namespace morvelin
