// Times every action of the history window and the search window as the user waits for
// it, drawing included, over two diaries that once froze them: a few hundred saved spreads
// with one line of 10 MB (a pasted text) near the end, where the list opens, and a diary of
// 1,000,000 lines. The dialogs are the program's own, shown, drawn and answered with OK.

#include "common/clock.h"
#include "common/message_dialogs.h"
#include "common/random_source.h"
#include "history/history_file.h"
#include "history/history_list_view.h"
#include "history/history_window.h"
#include "history/search_window.h"
#include "lists/text_list_store.h"
#include "sample_history.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <functional>

using namespace morvelin;

namespace {

class NoRandom final : public RandomSource {
public:
    int uniform(int) override { return 0; }
};

// The modal dialog an action opens, once it is up: drawn whole, then answered with OK.
void AnswerNextDialogWithOk()
{
    QTimer::singleShot(0, [] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog) {
            AnswerNextDialogWithOk();
            return;
        }
        dialog->grab();
        if (auto *box = qobject_cast<QMessageBox *>(dialog))
            box->button(QMessageBox::Ok)->click();
        else if (auto *input = qobject_cast<QInputDialog *>(dialog))
            input->accept();
    });
}

void Click(QWidget *widget, QPoint at)
{
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
}

// The action and the drawing of every window it changed.
void Report(const char *what, QWidget *shown, const std::function<void()> &action)
{
    QElapsedTimer timer;
    timer.start();
    action();
    QApplication::processEvents();
    shown->repaint();
    std::printf("  %-46s %9.1f ms\n", what, double(timer.nsecsElapsed()) / 1e6);
}

void TimeActions(const char *title, const TextList &history)
{
    QTemporaryDir folder;
    const TextListStore store(folder.path());
    if (const Result<ListLock> lock = store.lock(kHistoryFileName);
        !lock || !store.write(*lock, kHistoryFileName, history))
        return;
    std::printf("%s: %lld lines, %lld bytes\n", title, static_cast<long long>(history.lines.size()),
                static_cast<long long>(QFileInfo(store.path(kHistoryFileName)).size()));

    MessageDialogs dialogs;
    NoRandom random;
    SystemClock clock;
    const Services services{dialogs, random, clock};
    TVerleden window(services, store);
    TZoeken search(services, store);
    auto *list = window.findChild<HistoryListView *>(QStringLiteral("lbxLijst"));
    const auto press = [&window](const char *name) {
        window.findChild<QPushButton *>(QLatin1String(name))->click();
    };
    // The last line but one: the long line of the first diary.
    const int row = int(history.lines.size()) - 2;

    Report("open the list (read, show, draw)", &window, [&] { window.openList(); });
    Report("arrow up (open the line above, draw)", &window, [&] {
        QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
        QApplication::sendEvent(list, &up);
    });
    Report("select the line by a click", &window, [&] {
        list->scrollTo(list->model()->index(row, 0));
        Click(list->viewport(), list->visualRect(list->model()->index(row, 0)).center());
    });
    Report("copy the whole list", &window, [&] { press("btKopieLst"); });
    Report("search: open the window (read, index)", &search, [&] { search.openSearch(); });
    Report("search: type a word, show what it finds", &search, [&] {
        search.findChild<QLineEdit *>(QStringLiteral("edWoorden"))->setText(QStringLiteral("werk"));
    });
    search.close();
    Report("edit the comment (backup, box, write)", &window, [&] {
        AnswerNextDialogWithOk();
        press("btBewerk");
    });
    Report("delete the line (question, backup, write)", &window, [&] {
        AnswerNextDialogWithOk();
        press("btWisSel");
    });
    std::printf("  (%d lines left)\n\n", list->count());
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    TextList longLine = SampleHistory(300);
    longLine.lines.insert(longLine.lines.size() - 1,
                          QStringLiteral("01.Jan.26 (")
                              + QString::fromUtf8("Liefde én werk, ").repeated(655360)
                              + QStringLiteral(") [1] 10 20 30"));
    TimeActions("One line of 10 MB", longLine);
    TimeActions("1,000,000 lines", SampleHistory(1'000'000));
    return 0;
}
