#include "common/wait_dialog.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <optional>

namespace morvelin {

namespace {

using namespace std::chrono_literals;

constexpr auto kTryEvery = 10ms;
// Another program's change is mostly over in milliseconds: a window that flashed up for
// those would only startle.
constexpr auto kShowAfter = 300ms;

void BuildWaitDialog(QDialog &dialog, const QString &text)
{
    dialog.setWindowTitle(QApplication::applicationName());
    dialog.setWindowModality(Qt::ApplicationModal);
    auto *layout = new QVBoxLayout(&dialog);
    auto *label = new QLabel(text, &dialog);
    label->setObjectName(QStringLiteral("waitText"));
    layout->addWidget(label);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuleren"));
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
}

} // namespace

WaitEnd WaitWithWindow(const QString &text, const std::function<bool()> &finished,
                       std::chrono::milliseconds atMost)
{
    if (finished())
        return WaitEnd::Finished;
    const QDeadlineTimer deadline(atMost);
    QDialog dialog(QApplication::activeWindow());
    BuildWaitDialog(dialog, text);

    QEventLoop loop;
    QTimer tries;
    std::optional<WaitEnd> end;
    const auto over = [&](WaitEnd how) {
        end = how;
        tries.stop();
        loop.quit();
    };
    QObject::connect(&tries, &QTimer::timeout, &loop, [&] {
        if (finished())
            over(WaitEnd::Finished);
        else if (deadline.hasExpired())
            over(WaitEnd::TimedOut);
    });
    QObject::connect(&dialog, &QDialog::rejected, &loop, [&] { over(WaitEnd::Cancelled); });
    tries.start(kTryEvery);
    QTimer::singleShot(kShowAfter, &loop, &QEventLoop::quit);
    // Painting goes on from the start; clicks and keys wait until the window that can
    // take them is there, so nothing else starts meanwhile.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!end) {
        dialog.show();
        loop.exec();
    }
    return *end;
}

} // namespace morvelin
