// A second program on the list folder for the tests: it saves line after line through
// the very calls the program's own saves make (the folder's lock, the list read whole,
// the list and its backup written), reporting each save once it is complete; or it adds
// each line through the other changes and undoes one of them with "Herstel"; or it takes
// the folder's lock and holds it until it is killed.
//
//     save_driver save FOLDER history|pentagram WRITER FIRST COUNT [PAUSE_MS]
//     save_driver change FOLDER history|pentagram WRITER FIRST COUNT
//     save_driver hold FOLDER
//
// COUNT -1 saves until killed; PAUSE_MS waits up to that long (at random) between saves,
// as a user does. A change adds line n to the history by an import (to the Pentagram list
// by a save), deletes it again as the list window does, and restores it from the backup:
// afterwards the list and its backup both hold lines FIRST..n.

#include "driver_lines.h"
#include "history/history_file.h"
#include "history/history_list.h"
#include "history/history_transfer.h"
#include "pentagram/pentagram_list.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

#include <chrono>
#include <cstdio>
#include <thread>

#include <unistd.h>

using namespace morvelin;
using namespace morvelin::test;

namespace {

// Straight to the pipe, unbuffered: a report the test reads is a save that is done.
void Report(const QByteArray &text)
{
    for (qsizetype done = 0; done < text.size();) {
        const ssize_t written = ::write(STDOUT_FILENO, text.constData() + done,
                                        static_cast<std::size_t>(text.size() - done));
        if (written <= 0)
            return;
        done += written;
    }
}

Status ImportDeleteRestore(const TextListStore &store, const QString &line)
{
    const QJsonObject exported{
        {QStringLiteral("format"), QStringLiteral("morvelin-history")},
        {QStringLiteral("version"), 1},
        {QStringLiteral("readings"), QJsonArray{QJsonObject{{QStringLiteral("line"), line}}}}};
    if (const Result<ImportPlan> imported = ImportHistory(store, QJsonDocument(exported).toJson());
        !imported)
        return imported.failure();
    HistoryList list(store);
    if (Status read = list.reload(); !read)
        return read;
    if (Status deleted = list.removeRows({list.count() - 1}); !deleted)
        return deleted;
    return list.restoreBackup();
}

Status SaveDeleteRestore(const TextListStore &store, const QString &line)
{
    if (Status saved = AppendPentagramLine(store, line); !saved)
        return saved;
    const Result<std::optional<TextList>> shown = ReadPentagramList(store);
    if (!shown)
        return shown.failure();
    const TextList &list = *shown.value();
    if (const Result<TextList> deleted =
            DeletePentagramLine(store, list, int(list.lines.size()) - 1);
        !deleted)
        return deleted.failure();
    const Result<PentagramRestore> seen = LookBeforeRestore(store);
    if (!seen)
        return seen.failure();
    const Result<std::optional<TextList>> restored = RestorePentagramList(store, *seen);
    return restored ? Succeeded() : Status(restored.failure());
}

Status SaveLine(const TextListStore &store, DriverList list, const QString &line)
{
    return list == DriverList::History ? AppendHistoryLine(store, line)
                                       : AppendPentagramLine(store, line);
}

Status ChangeLine(const TextListStore &store, DriverList list, const QString &line)
{
    return list == DriverList::History ? ImportDeleteRestore(store, line)
                                       : SaveDeleteRestore(store, line);
}

using LineChange = Status (*)(const TextListStore &, DriverList, const QString &);

int Run(const TextListStore &store, LineChange change, DriverList list, int writer, int first,
        int count, int pauseMs)
{
    for (int n = first; count < 0 || n < first + count; ++n) {
        if (const Status done = change(store, list, DriverLine(list, writer, n)); !done) {
            std::fprintf(stderr, "line %d failed: %s\n", n, qPrintable(done.error()));
            return 1;
        }
        Report(QByteArray("saved ") + QByteArray::number(n) + '\n');
        if (pauseMs > 0)
            std::this_thread::sleep_for(
                std::chrono::milliseconds(QRandomGenerator::global()->bounded(pauseMs + 1)));
    }
    return 0;
}

int Hold(const TextListStore &store)
{
    const Result<ListLock> lock = store.lock(kHistoryFileName);
    if (!lock) {
        std::fprintf(stderr, "%s\n", qPrintable(lock.error()));
        return 1;
    }
    Report("locked\n");
    for (;;)
        std::this_thread::sleep_for(std::chrono::seconds(1));
}

} // namespace

int main(int argc, char **argv)
{
    const QByteArray mode = argc > 2 ? argv[1] : "";
    const TextListStore store(QString::fromLocal8Bit(argv[argc > 2 ? 2 : 0]));
    if (mode == "hold" && argc == 3)
        return Hold(store);
    if ((mode == "save" && (argc == 7 || argc == 8)) || (mode == "change" && argc == 7)) {
        const DriverList list =
            QByteArray(argv[3]) == "pentagram" ? DriverList::Pentagram : DriverList::History;
        return Run(store, mode == "save" ? SaveLine : ChangeLine, list, std::atoi(argv[4]),
                   std::atoi(argv[5]), std::atoi(argv[6]), argc == 8 ? std::atoi(argv[7]) : 0);
    }
    std::fprintf(stderr, "usage: save_driver save|change FOLDER history|pentagram WRITER FIRST "
                         "COUNT [PAUSE_MS] | save_driver hold FOLDER\n");
    return 2;
}
