#pragma once
// @brief Lets a window see every key press meant for one of its controls before the
// control does, as the program's windows do. One filter on the application serves
// every window that asks.

#include <QObject>
#include <QWidget>

#include <functional>

class QKeyEvent;

namespace morvelin {

// A window's place in the one key filter, for as long as this lives: made a child of
// the window, as long as the window.
class KeyPreview final : public QObject {
public:
    // The handler returns true to keep the key from the control.
    using Handler = std::function<bool(QKeyEvent *)>;

    KeyPreview(QWidget *window, Handler handler);
    ~KeyPreview() override;

    bool preview(QKeyEvent *key) const { return m_handler(key); }

private:
    QWidget *m_window;
    Handler m_handler;
};

// Enter on a focused push button presses it, in every window of the program: clicks the
// button that has the focus, if any, and says whether there was one.
bool PressFocusedButton();
// The same, only for a button the user moved the focus to with the keyboard, which shows
// its focus frame; a focus the window merely put somewhere is not a choice.
bool PressButtonFocusedByKeyboard();

} // namespace morvelin
