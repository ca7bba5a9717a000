#include "common/card_chooser.h"

#include "common/widget_style.h"

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QLineEdit>
#include <QScrollBar>

namespace morvelin {

CardChooser::CardChooser(QWidget *parent) : QComboBox(parent)
{
    // Every chooser shows Arial at 11 pixels, in its line edit and in its drop-down list.
    // The face goes to the edit before the box takes it, so the edit lays its text out
    // once. A face given to the box, like setEditable(true), would make the drop-down
    // list at once, which the first frame does not need: the box takes the face when the
    // list first drops down.
    auto *edit = new QLineEdit(this);
    edit->setFont(PixelFont(QStringLiteral("Arial"), 11));
    setLineEdit(edit);
    setInsertPolicy(QComboBox::NoInsert);
    // Completion is ours: Qt's completer would pick its own matches and announce nothing.
    setCompleter(nullptr);
    connect(this, &QComboBox::activated, this, [this] {
        showFromStart();
        emit chosen();
    });
    connect(edit, &QLineEdit::textEdited, this, &CardChooser::completeTypedText);
    // The line edit announces an edit before the changes it makes, so at textEdited
    // the length remembered is still the one from before the edit.
    connect(edit, &QLineEdit::textChanged, this, &CardChooser::rememberKeptLength);
    connect(edit, &QLineEdit::selectionChanged, this, &CardChooser::rememberKeptLength);
    connect(edit, &QLineEdit::cursorPositionChanged, this, &CardChooser::rememberKeptLength);
    edit->installEventFilter(this);
    IgnoreWheelUnlessFocused(*this);
}

void CardChooser::replaceItems(const QStringList &items)
{
    const QString text = currentText();
    clear();
    addItems(items);
    setCurrentIndex(-1);
    setEditText(text);
}

void CardChooser::setIndexQuietly(int index)
{
    setCurrentIndex(index);
    showFromStart();
}

void CardChooser::showPopup()
{
    // The list takes the edit's face; the box, whose face its items are drawn in, takes it
    // too, on the first drop-down, which makes the list.
    setFont(lineEdit()->font());
    // The list is as wide as its longest item, also where the box is narrower.
    QAbstractItemView *list = view();
    list->setMinimumWidth(list->sizeHintForColumn(0) + 2 * list->frameWidth()
                          + list->verticalScrollBar()->sizeHint().width());
    QComboBox::showPopup();
}

void CardChooser::focusInEvent(QFocusEvent *event)
{
    QComboBox::focusInEvent(event);
    // Entered in any way the chooser shows its item from the number on, ready to be typed
    // over. A click then places the cursor, so the release selects the text once more.
    showFromStart();
    m_selectAfterClick = event->reason() == Qt::MouseFocusReason;
}

bool CardChooser::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease
        && m_selectAfterClick) {
        m_selectAfterClick = false;
        if (!lineEdit()->hasSelectedText())
            showFromStart();
    }
    return QComboBox::eventFilter(watched, event);
}

void CardChooser::focusOutEvent(QFocusEvent *event)
{
    QComboBox::focusOutEvent(event);
    m_selectAfterClick = false;
    // Text cut back by the user names no card: leaving shows the chosen item again.
    if (event->reason() != Qt::PopupFocusReason && currentIndex() >= 0
        && currentText() != itemText(currentIndex()))
        setIndexQuietly(currentIndex());
}

void CardChooser::showFromStart()
{
    QLineEdit *edit = lineEdit();
    const int length = int(edit->text().size());
    // With the cursor at the start the line edit shows the text from there. While the
    // chooser has the focus the whole text is selected, so the next key typed replaces it.
    if (hasFocus())
        edit->setSelection(length, -length);
    else
        edit->setCursorPosition(0);
}

void CardChooser::rememberKeptLength()
{
    m_keptLength = int(lineEdit()->text().size() - lineEdit()->selectedText().size());
}

void CardChooser::completeTypedText(const QString &typed)
{
    // Only text that grew is completed: a key that deletes the completed part leaves
    // the typed digits standing, and nothing is chosen.
    if (typed.size() <= m_keptLength)
        return;
    int match = -1;
    for (int i = 0; i < count(); ++i) {
        if (itemText(i).startsWith(typed, Qt::CaseInsensitive)) {
            match = i;
            break;
        }
    }
    setCurrentIndex(match);
    if (match >= 0) {
        // The completed part stays selected, so the next key typed replaces it.
        const int completed = int(itemText(match).size());
        lineEdit()->setSelection(completed, int(typed.size()) - completed);
    }
    emit chosen();
}

namespace {

// Passes the wheel on while the chooser lacks the focus: an ignored wheel event goes to
// the widget under the chooser, where a filter that kept it would end its journey.
class WheelGuard : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *chooser = qobject_cast<QWidget *>(watched);
        if (event->type() != QEvent::Wheel || !chooser || chooser->hasFocus())
            return false;
        event->ignore();
        return true;
    }
};

} // namespace

void IgnoreWheelUnlessFocused(QComboBox &chooser)
{
    chooser.setFocusPolicy(Qt::StrongFocus);
    chooser.installEventFilter(new WheelGuard(&chooser));
}

void OfferCards(CardChooser &chooser, const QStringList &cards)
{
    chooser.setMaxVisibleItems(18);
    chooser.replaceItems(cards);
    ShowNoCardChosen(chooser);
}

void ShowNoCardChosen(CardChooser &chooser)
{
    chooser.setIndexQuietly(-1);
    chooser.setEditText(QStringLiteral("Kies een kaart"));
}

} // namespace morvelin
