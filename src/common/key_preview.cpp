#include "common/key_preview.h"

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>

namespace morvelin {

namespace {

// The application's one key filter: it hands each key press to the preview of the
// window it is meant for.
class KeyPreviewFilter final : public QObject {
public:
    // The filter of the running application, installed on first need.
    static KeyPreviewFilter *installed();
    // The filter when there is one; nothing once the application has gone.
    static KeyPreviewFilter *existing() { return s_filter; }

    void add(QWidget *window, const KeyPreview *preview);
    void remove(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;

    static inline QPointer<KeyPreviewFilter> s_filter;

    QHash<const QWidget *, const KeyPreview *> m_previews;
    // The key press last previewed and the control it came to first. Qt hands a press
    // the focused control leaves unhandled to each of its parents in turn; those later
    // deliveries are told apart by this, not by the focus, which a handler that opens a
    // dialog moves before the press travels on.
    const QEvent *m_previewed = nullptr;
    quint64 m_previewedTime = 0;
    QPointer<QWidget> m_firstReceiver;
};

KeyPreviewFilter *KeyPreviewFilter::installed()
{
    if (!s_filter) {
        s_filter = new KeyPreviewFilter(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(s_filter);
    }
    return s_filter;
}

void KeyPreviewFilter::add(QWidget *window, const KeyPreview *preview)
{
    Q_ASSERT(!m_previews.contains(window));
    m_previews.insert(window, preview);
}

void KeyPreviewFilter::remove(QWidget *window)
{
    m_previews.remove(window);
}

bool KeyPreviewFilter::eventFilter(QObject *watched, QEvent *event)
{
    const bool press = event->type() == QEvent::KeyPress;
    if ((!press && event->type() != QEvent::KeyRelease) || !watched->isWidgetType())
        return false;
    auto *receiver = static_cast<QWidget *>(watched);
    const KeyPreview *preview = m_previews.value(receiver->window());
    if (!preview)
        return false;
    // A release in the window of the press ends it, so a later press that comes in the
    // same place in memory is one of its own. A release in a dialog the handling opened
    // does not: the press may still travel on.
    if (!press) {
        if (!m_firstReceiver || m_firstReceiver->window() == receiver->window())
            m_previewed = nullptr;
        return false;
    }
    auto *key = static_cast<QKeyEvent *>(event);
    // A key the first control left unhandled travels on to its parents: preview it once.
    if (event == m_previewed && key->timestamp() == m_previewedTime && m_firstReceiver
        && receiver->isAncestorOf(m_firstReceiver))
        return false;
    m_previewed = event;
    m_previewedTime = key->timestamp();
    m_firstReceiver = receiver;
    return preview->preview(key);
}

} // namespace

KeyPreview::KeyPreview(QWidget *window, Handler handler)
    : QObject(window), m_window(window), m_handler(std::move(handler))
{
    KeyPreviewFilter::installed()->add(m_window, this);
}

KeyPreview::~KeyPreview()
{
    if (KeyPreviewFilter *filter = KeyPreviewFilter::existing())
        filter->remove(m_window);
}

bool PressFocusedButton()
{
    auto *button = qobject_cast<QPushButton *>(QApplication::focusWidget());
    if (button)
        button->click();
    return button != nullptr;
}

bool PressButtonFocusedByKeyboard()
{
    const QWidget *focused = QApplication::focusWidget();
    return focused && focused->window()->testAttribute(Qt::WA_KeyboardFocusChange)
           && PressFocusedButton();
}

} // namespace morvelin
