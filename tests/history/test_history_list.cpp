// The history list's changes to the file: they keep the file's encoding, and they write
// nothing over a file that someone else changed since it was read.

#include "file_checks.h"
#include "history/history_file.h"
#include "history/history_list.h"

#include <QtTest>

#include <QTemporaryDir>

#include <functional>

using namespace morvelin;
using namespace morvelin::test;
using namespace Qt::StringLiterals;

namespace {

using Change = std::function<Status(HistoryList &)>;

// Three CRLF lines with decks 0, 1 and 2 and no byte order mark; each test writes them and reload
// reads them in before anything changes.
const QByteArray kThree = "01.jan.26 (a) [0] 01 02 03\r\n"
                          "02.jan.26 (b) [1] 04 05 06\r\n"
                          "03.jan.26 (c) [2] 07 08 09\r\n";

} // namespace

// Lets QTest store the std::function in a data column.
Q_DECLARE_METATYPE(Change)

class TestHistoryList : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs a change with what the file holds by the time it runs: a line added, a line
    // edited, the same text behind a UTF-8 byte order mark, or no file at all.
    void aFileChangedElsewhereIsReadAndNotWritten_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QByteArray>("elsewhere");
        const QByteArray added = kThree + "04.jan.26 (d) [0] 10 11 12\r\n";
        QTest::addRow("backup before an edit, a line added")
            << Change([](HistoryList &list) { return list.writeBackup(); }) << added;
        QTest::addRow("edit, a line added")
            << Change([](HistoryList &list) { return list.replaceLine(0, u"x"_s); }) << added;
        QTest::addRow("delete, a line added")
            << Change([](HistoryList &list) { return list.removeRows({1}); }) << added;
        QTest::addRow("clear, a line added")
            << Change([](HistoryList &list) { return list.clear(); }) << added;
        QTest::addRow("delete, a line edited")
            << Change([](HistoryList &list) { return list.removeRows({0}); })
            << QByteArray(kThree).replace("(a)", "(A)");
        // The lines read the same; only the bytes differ, and that still counts as changed
        // elsewhere.
        QTest::addRow("delete, the file now UTF-8")
            << Change([](HistoryList &list) { return list.removeRows({0}); })
            << "\xEF\xBB\xBF" + kThree;
        QTest::addRow("restore, a line added")
            << Change([](HistoryList &list) { return list.restoreBackup(); }) << added;
        // Empty bytes mean the file is deleted rather than rewritten.
        QTest::addRow("clear, the file removed")
            << Change([](HistoryList &list) { return list.clear(); }) << QByteArray();
    }
    void aFileChangedElsewhereIsReadAndNotWritten()
    {
        QFETCH(Change, change);
        QFETCH(QByteArray, elsewhere);
        QTemporaryDir folder;
        const TextListStore store(folder.path());
        WriteBytes(store.path(kHistoryFileName), kThree);
        WriteBytes(store.path(kHistoryBackupName), "oud\r\n");
        HistoryList list(store);
        // The file as reload reads it here is what each later change compares against.
        QVERIFY(list.reload());

        if (elsewhere.isEmpty())
            QVERIFY(QFile::remove(store.path(kHistoryFileName)));
        else
            WriteBytes(store.path(kHistoryFileName), elsewhere);
        const Status changed = change(list);
        // The change fails with this message, whichever change it was and however the file
        // differs.
        QCOMPARE(changed.error(), u"MorvelLijst.txt is intussen buiten deze lijst veranderd. De "
                                  u"lijst toont nu wat het bestand bevat; er is niets bewaard of "_s
                                  "gewist."_s);
        // On refusing, the list reads the file anew: it shows its current lines, or none when the
        // file is gone.
        QCOMPARE(list.lines(), store.exists(kHistoryFileName) ? store.read(kHistoryFileName)->lines
                                                              : QStringList());
        // Nothing is written: the history file keeps the outside bytes, a deleted file stays
        // missing (ReadBytes gives "<missing>"), and the backup still holds "oud".
        QCOMPARE(ReadBytes(store.path(kHistoryFileName)),
                 elsewhere.isEmpty() ? QByteArray("<missing>") : elsewhere);
        QCOMPARE(ReadBytes(store.path(kHistoryBackupName)), QByteArray("oud\r\n"));
        // Read again, the list may change the file.
        QVERIFY(change(list));
    }

    void writesKeepTheFilesEncoding()
    {
        QTemporaryDir folder;
        const TextListStore store(folder.path());
        // The UTF-16 byte order mark, then the char16_t units of "a\r\nb\r\n", six units of two
        // bytes each, 12 bytes.
        const QByteArray utf16 = QByteArray("\xFF\xFE", 2)
                                 + QByteArray(reinterpret_cast<const char *>(u"a\r\nb\r\n"), 12);
        WriteBytes(store.path(kHistoryFileName), utf16);
        HistoryList list(store);
        QVERIFY(list.reload());
        // Removing row 0 first copies the file's old bytes, mark included, to the backup, then
        // writes "b\r\n" back in UTF-16 behind the mark.
        QVERIFY(list.removeRows({0}));
        QCOMPARE(ReadBytes(store.path(kHistoryBackupName)), utf16);
        QCOMPARE(ReadBytes(store.path(kHistoryFileName)),
                 QByteArray("\xFF\xFE", 2)
                     + QByteArray(reinterpret_cast<const char *>(u"b\r\n"), 6));
        // Clearing writes the mark and no text.
        QVERIFY(list.clear());
        QCOMPARE(ReadBytes(store.path(kHistoryFileName)), QByteArray("\xFF\xFE", 2));
        // The clear backed up the one-line file, so restoring brings back "b\r\n", not the two
        // original lines.
        QVERIFY(list.restoreBackup());
        QCOMPARE(ReadBytes(store.path(kHistoryFileName)),
                 QByteArray("\xFF\xFE", 2)
                     + QByteArray(reinterpret_cast<const char *>(u"b\r\n"), 6));
    }
};

QTEST_GUILESS_MAIN(TestHistoryList)
#include "test_history_list.moc"
