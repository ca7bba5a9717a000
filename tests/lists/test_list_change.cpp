// A change of a list file goes all the way or leaves every file as it was, and never
// writes over a line that a program which does not lock added while the change worked.

#include "file_checks.h"
#include "history/history_file.h"
#include "history/history_list.h"
#include "history/history_transfer.h"
#include "lists/list_change.h"
#include "lists/safe_file.h"
#include "pentagram/pentagram_list.h"

#include <QtTest>

#include <QTemporaryDir>

#include <thread>

#include <sys/inotify.h>

using namespace morvelin;
using namespace morvelin::test;
using namespace Qt::StringLiterals;

namespace {

using Change = std::function<Status(const TextListStore &)>;

const QByteArray kHistory = "01.jan.26 (a) [0] 01 02 03\r\n"
                            "02.jan.26 (b) [1] 04 05 06\r\n";
const QByteArray kPentagram = "01.jan.26 : 01,02,03,04,05\r\n"
                              "02.jan.26 : 06,07,08,09,10\r\n";
const QString kSaved = u"09.dec.26 (nieuw) [2] 10 11 12"_s;

// What stops the change halfway: the file it renames over made immutable, a folder where
// its complete new file waits for that rename, or one where its old file would be kept
// aside.
enum class Blocker { Immutable, FolderAtWaitingName, FolderAtOldName };

QString FolderName(const QString &blocked, Blocker blocker)
{
    return blocked + (blocker == Blocker::FolderAtOldName ? kOldFileSuffix : kNewFileSuffix);
}

// The four list files, each with its own bytes.
QMap<QString, QByteArray> FourFiles()
{
    return {{kHistoryFileName, kHistory},
            {kHistoryBackupName, "oude geschiedenis\r\n"},
            {kPentagramListName, kPentagram},
            {kPentagramBackupName, "oud pentagram\r\n"}};
}

Status DeleteFirstHistoryLine(const TextListStore &store)
{
    HistoryList list(store);
    if (Status read = list.reload(); !read)
        return read;
    return list.removeRows({0});
}

// An editor that does not lock, adding a line at the end of the file in place.
void AppendInPlace(const QString &path, const QByteArray &line)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::Append));
    QCOMPARE(file.write(line), line.size());
}

} // namespace

Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(Blocker)

class TestListChange : public QObject {
    Q_OBJECT

private slots:
    // Whichever file's rename fails, the list and its backup stay as they were, the
    // message says nothing changed, and once the way is free the same change is made once.
    void aChangeThatCannotCompleteChangesNothing_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("blocked");
        QTest::addColumn<Blocker>("blocker");
        // The history once the same change could be made.
        QTest::addColumn<QByteArray>("history");
        const QByteArray saved = kHistory + kSaved.toLatin1() + "\r\n";
        const QByteArray deleted = kHistory.mid(kHistory.indexOf('\n') + 1);
        const Change save = [](const TextListStore &store) {
            return AppendHistoryLine(store, kSaved);
        };
        const Change importOne = [](const TextListStore &store) -> Status {
            const Result<ImportPlan> imported =
                ImportHistory(store, R"({"format": "morvelin-history", "version": 1,
                           "readings": [{"line": "09.dec.26 (nieuw) [2] 10 11 12"}]})");
            return imported ? Succeeded() : Status(imported.failure());
        };
        const Change deletePentagram = [](const TextListStore &store) -> Status {
            const Result<TextList> shown = store.read(kPentagramListName);
            if (!shown)
                return shown.failure();
            const Result<TextList> deleted = DeletePentagramLine(store, *shown, 0);
            return deleted ? Succeeded() : Status(deleted.failure());
        };
        QTest::addRow("save, the backup immutable")
            << save << kHistoryBackupName << Blocker::Immutable << saved;
        QTest::addRow("save, a folder where the backup waits")
            << save << kHistoryBackupName << Blocker::FolderAtWaitingName << saved;
        QTest::addRow("save, a folder where the history's old file goes")
            << save << kHistoryFileName << Blocker::FolderAtOldName << saved;
        QTest::addRow("delete, the history immutable")
            << Change(DeleteFirstHistoryLine) << kHistoryFileName << Blocker::Immutable << deleted;
        QTest::addRow("import, the history immutable")
            << importOne << kHistoryFileName << Blocker::Immutable << saved;
        QTest::addRow("Pentagram delete, the list immutable")
            << deletePentagram << kPentagramListName << Blocker::Immutable << kHistory;
        QTest::addRow("Pentagram delete, a folder where the list waits")
            << deletePentagram << kPentagramListName << Blocker::FolderAtWaitingName << kHistory;
    }
    void aChangeThatCannotCompleteChangesNothing()
    {
        QFETCH(Change, change);
        QFETCH(QString, blocked);
        QFETCH(Blocker, blocker);
        QFETCH(QByteArray, history);
        QTemporaryDir folder;
        const TextListStore store(folder.path());
        const QMap<QString, QByteArray> before = FourFiles();
        for (auto file = before.begin(); file != before.end(); ++file)
            WriteBytes(store.path(file.key()), file.value());

        QMap<QString, QByteArray> after;
        {
            std::optional<ImmutableFile> immutable;
            if (blocker == Blocker::Immutable) {
                immutable.emplace(store.path(blocked));
                if (!immutable->holds())
                    QSKIP("This file system (or user) cannot make a file immutable.");
            } else {
                QVERIFY(QDir(folder.path()).mkdir(FolderName(blocked, blocker)));
            }
            const QStringList files = FilesIn(folder.path());

            const Status failed = change(store);
            QVERIFY(!failed);
            QVERIFY2(failed.error().startsWith(blocked + u" kan niet bewaard worden: "_s),
                     qPrintable(failed.error()));
            QVERIFY2(failed.error().endsWith(u" Het bestand is niet veranderd."_s),
                     qPrintable(failed.error()));
            for (auto file = before.begin(); file != before.end(); ++file)
                QCOMPARE(ReadBytes(store.path(file.key())), file.value());
            QCOMPARE(FilesIn(folder.path()), files);
        }
        QDir(folder.path()).rmdir(FolderName(blocked, blocker));

        const Status done = change(store);
        QVERIFY2(done, qPrintable(done.error()));
        QCOMPARE(FilesIn(folder.path()), QStringList(before.keys()));
        QCOMPARE(ReadBytes(store.path(kHistoryFileName)), history);
    }

    // A program that does not lock adds a line to a long history just after a delete has
    // read it: the line stays, whenever it comes.
    void aLineAddedElsewhereDuringALongDeleteIsKept()
    {
        QTemporaryDir folder;
        const TextListStore store(folder.path());
        const QString history = store.path(kHistoryFileName);
        QByteArray lines;
        for (int n = 0; n < 200'000; ++n)
            lines += "01.jan.26 (regel " + QByteArray::number(n) + ") [0] 01 02 03\r\n";
        WriteBytes(history, lines);
        HistoryList list(store);
        QVERIFY(list.reload());

        // The editor adds its line the moment the delete has closed the file it read.
        const int watch = inotify_init1(IN_CLOEXEC);
        QVERIFY(watch >= 0);
        QVERIFY(inotify_add_watch(watch, QFile::encodeName(history).constData(), IN_CLOSE_NOWRITE)
                >= 0);
        const QByteArray added = "09.dec.26 (van elders) [0] 04 05 06\r\n";
        std::thread editor([&] {
            alignas(inotify_event) char event[sizeof(inotify_event) + NAME_MAX + 1];
            if (::read(watch, event, sizeof event) > 0)
                AppendInPlace(history, added);
        });
        const Status deleted = list.removeRows({0});
        editor.join();
        ::close(watch);

        // Mostly the line comes before the last look and nothing is deleted; on a machine
        // too busy to wake the editor in time it comes after the rename, into the new list.
        if (deleted) {
            QCOMPARE(ReadBytes(history), lines.mid(lines.indexOf('\n') + 1) + added);
            return;
        }
        QCOMPARE(deleted.error(), ChangedElsewhere(kHistoryFileName).message);
        QCOMPARE(ReadBytes(history), lines + added);
        QVERIFY(!QFile::exists(store.path(kHistoryBackupName)));
    }

    // However the file changed while the change worked, the last look before the rename
    // sees it: nothing is written, and the backup stays.
    void theLastLookBeforeTheRenameSeesAnyChange_data()
    {
        QTest::addColumn<std::function<void(const QString &)>>("edit");
        QTest::addRow("a line added in place") << std::function<void(const QString &)>(
            [](const QString &path) { AppendInPlace(path, "toegevoegd\r\n"); });
        QTest::addRow("the file replaced") << std::function<void(const QString &)>(
            [](const QString &path) { QVERIFY(SaveFileAtomically(path, "anders\r\n", path)); });
        QTest::addRow("the file removed") << std::function<void(const QString &)>(
            [](const QString &path) { QVERIFY(QFile::remove(path)); });
    }
    void theLastLookBeforeTheRenameSeesAnyChange()
    {
        using Edit = std::function<void(const QString &)>;
        QFETCH(Edit, edit);
        QTemporaryDir folder;
        const TextListStore store(folder.path());
        const QString history = store.path(kHistoryFileName);
        WriteBytes(history, kHistory);
        WriteBytes(store.path(kHistoryBackupName), "oud\r\n");
        const TextList shown = *store.read(kHistoryFileName);

        const Status changed =
            ChangeList(store, kHistoryFileName, ShownList{shown},
                       [&](const FoundList &) -> Result<QList<FileWrite>> {
                           edit(history);
                           return QList<FileWrite>{EncodedWrite(kHistoryBackupName, shown),
                                                   EncodedWrite(kHistoryFileName, TextList{})};
                       });
        const QByteArray edited = ReadBytes(history);
        QVERIFY(!changed);
        QCOMPARE(changed.error(), ChangedElsewhere(kHistoryFileName).message);
        QVERIFY(edited != kHistory);
        QCOMPARE(ReadBytes(store.path(kHistoryBackupName)), QByteArray("oud\r\n"));
        QCOMPARE(FilesIn(folder.path()), QFile::exists(history)
                                             ? (QStringList{kHistoryBackupName, kHistoryFileName})
                                             : QStringList{kHistoryBackupName});
    }
};

QTEST_GUILESS_MAIN(TestListChange)
#include "test_list_change.moc"
