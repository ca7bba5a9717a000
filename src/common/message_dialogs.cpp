/*
 * Shows the program's messages, questions, text input and file choosers with Qt's standard
 * dialogs. Each dialog runs modally with exec, and its answer becomes a bool or an optional. All
 * message boxes go through one helper that makes OK the default button. Input and file dialogs are
 * owned by the active window, if there is one. Waits are passed on to the wait that shows a
 * window.
 */
#include "common/message_dialogs.h"

#include "common/wait_dialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace morvelin {

namespace {

// Without an owner the box is centred on the screen, as the program's messages are.
QMessageBox::StandardButton Ask(QMessageBox::Icon icon, const QString &title, const QString &text,
                                QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, title, text, buttons);
    // OK is the default even in a box that has only OK, so Enter answers any of these boxes with
    // OK.
    box.setDefaultButton(QMessageBox::Ok);
    // exec returns the clicked button's value as an int, which is read back as a StandardButton.
    return QMessageBox::StandardButton(box.exec());
}

} // namespace

void MessageDialogs::message(const QString &text)
{
    Ask(QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::Ok);
}

// True only when OK is pressed; Cancel counts as no.
bool MessageDialogs::listWarning(const QString &text)
{
    return Ask(QMessageBox::Warning, QStringLiteral("Lijst"), text,
               QMessageBox::Ok | QMessageBox::Cancel)
           == QMessageBox::Ok;
}

bool MessageDialogs::confirm(const QString &text)
{
    return Ask(QMessageBox::Question, QApplication::applicationName(), text,
               QMessageBox::Ok | QMessageBox::Cancel)
           == QMessageBox::Ok;
}

std::optional<QString> MessageDialogs::textInput(const QString &caption, const QString &prompt,
                                                 const QString &prefilled)
{
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setTextValue(prefilled);
    // Wide enough to show a whole comment of 80 characters while it is typed or edited.
    dialog.resize(qMax(dialog.sizeHint().width(), dialog.fontMetrics().averageCharWidth() * 84),
                  dialog.sizeHint().height());
    // A cancelled dialog gives nothing, so an accepted empty text stays distinct from no answer.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

std::optional<ChosenFile> MessageDialogs::saveFileName(const QString &caption,
                                                       const QString &suggested,
                                                       const QStringList &filters)
{
    QFileDialog dialog(QApplication::activeWindow(), caption, suggested);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(filters);
    // A dialog that is accepted without a selected file counts as cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // The number returned is the chosen filter's place in filters. If indexOf does not find the
    // filter it gives -1, which is raised to 0, the first filter.
    return ChosenFile{dialog.selectedFiles().first(),
                      int(qMax(qsizetype(0), filters.indexOf(dialog.selectedNameFilter())))};
}

std::optional<QString> MessageDialogs::openFileName(const QString &caption, const QString &folder,
                                                    const QStringList &filters)
{
    QFileDialog dialog(QApplication::activeWindow(), caption, folder);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // ExistingFile lets the user accept only a file that already exists.
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(filters);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

void MessageDialogs::error(const QString &text)
{
    Ask(QMessageBox::Critical, QStringLiteral("Fout"), text, QMessageBox::Ok);
}

} // namespace morvelin

namespace morvelin {

WaitEnd MessageDialogs::waitUntil(const QString &text, const std::function<bool()> &finished,
                                  std::chrono::milliseconds atMost)
{
    // The window is shown by the shared wait window, with this service's text.
    return WaitWithWindow(text, finished, atMost);
}

} // namespace morvelin
