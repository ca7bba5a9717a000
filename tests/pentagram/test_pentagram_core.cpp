// The Pentagram line, the sixth card and the list operations on the files.

#include "file_checks.h"
#include "pentagram/pentagram_line.h"
#include "pentagram/pentagram_list.h"
#include "pentagram/pentagram_spread.h"

#include <QtTest>

#include <QTemporaryDir>

using namespace morvelin;
using namespace morvelin::test;
using namespace Qt::StringLiterals;

// Registers PentagramFields with the meta-type system so it can serve as a QTest data column type
// in composeAndParse_data and sixthCard_data.
Q_DECLARE_METATYPE(PentagramFields)

namespace {

// The cards with these numbers, 0 where a position has none.
PentagramCards CardsOf(const PentagramFields &numbers)
{
    // Fills positions 1 to kPentagramPositions, so the fields are read from index 1. A 0 field
    // becomes CardNo(0), which makes SixthCard give 0, as the "one position open" row shows.
    PentagramCards cards;
    for (int k = 1; k <= kPentagramPositions; ++k)
        cards[k] = CardNo(numbers[k]);
    return cards;
}

MonthNames DutchNames()
{
    // Twelve month abbreviations in calendar order for ComposePentagramLine. With "dec." the date
    // 9 December 2026 comes out as "09.dec.26", nine characters.
    return {u"jan."_s, u"feb."_s, u"mrt."_s, u"apr."_s, u"mei"_s,  u"jun."_s,
            u"jul."_s, u"aug."_s, u"sep."_s, u"okt."_s, u"nov."_s, u"dec."_s};
}

// Two CRLF-terminated list lines. The second holds a 00 field and three 16s, so the list
// operations are checked on a line that names no card at one position.
const QByteArray kTwoLines = "01.jan.26 : 01,02,03,04,05\r\n"
                             "02.feb.26 : 78,00,16,16,16\r\n";

} // namespace

class TestPentagramCore : public QObject {
    Q_OBJECT

private slots:
    void composeAndParse_data()
    {
        QTest::addColumn<PentagramFields>("cards");
        QTest::addColumn<QString>("line");
        QTest::addRow("the example")
            << PentagramFields{10, 20, 30, 5, 40} << "09.dec.26 : 10,20,30,05,40";
        QTest::addRow("cards below 10")
            << PentagramFields{1, 2, 3, 4, 9} << "09.dec.26 : 01,02,03,04,09";
        QTest::addRow("unchosen positions")
            << PentagramFields{0, 78, 0, 0, 22} << "09.dec.26 : 00,78,00,00,22";
    }
    // Composes the line for 9 December 2026, compares it, then parses the expected line back. The
    // 26 characters are nine for the date, three for " : " and 14 for five two-digit fields with
    // four commas. Unchosen positions come out as 00 and parse back to 0, so the round trip keeps
    // them.
    void composeAndParse()
    {
        QFETCH(PentagramFields, cards);
        QFETCH(QString, line);
        const QString composed =
            ComposePentagramLine({QDate(2026, 12, 9), CardsOf(cards)}, DutchNames());
        QCOMPARE(composed, line);
        QCOMPARE(composed.size(), 26);
        const auto parsed = ParsePentagramLine(line);
        QVERIFY2(parsed, qPrintable(parsed.error()));
        QCOMPARE(*parsed, cards);
    }

    // Only the five fields count; what stands between them is not checked.
    void parseReadsTheFieldsWhereverTheRestIs()
    {
        // The twelve x's take the place of "09.dec.26 : ", so the fields sit at the columns of a
        // composed line: 12, 15, 18, 21 and 24, counted from 0. The bars, the trailing words and
        // the 99, above 78, all pass.
        const auto parsed = ParsePentagramLine(u"xxxxxxxxxxxx99|12|00|07|78 en verder");
        QVERIFY(parsed);
        QCOMPARE(*parsed, (PentagramFields{99, 12, 0, 7, 78}));
    }

    void damagedFields_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("error");
        // Each error quotes the two characters at the field's place. A blank or a sign makes the
        // field fail, and a line too short to reach a field gives an empty quote, as the empty
        // line does.
        QTest::addRow("letter in the first") << "09.dec.26 : x0,20,30,05,40"
                                             << "'x0' is not a valid integer value";
        QTest::addRow("blank in the last") << "09.dec.26 : 10,20,30,05, 4"
                                           << "' 4' is not a valid integer value";
        QTest::addRow("sign") << "09.dec.26 : 10,-2,30,05,40"
                              << "'-2' is not a valid integer value";
        QTest::addRow("cut short before a field") << "09.dec.26 : 10,20"
                                                  << "'' is not a valid integer value";
        QTest::addRow("empty line") << ""
                                    << "'' is not a valid integer value";
    }
    void damagedFields()
    {
        QFETCH(QString, line);
        QFETCH(QString, error);
        const auto parsed = ParsePentagramLine(line);
        QVERIFY(!parsed);
        QCOMPARE(parsed.error(), error);
    }

    void sixthCard_data()
    {
        QTest::addColumn<PentagramFields>("cards");
        QTest::addColumn<int>("sixth");
        // The sixth card is the sum of the five, brought into 1..78 by taking away 78 while it is
        // above 78. So 105 - 78 = 27, 156 - 78 = 78, 390 - 4 × 78 = 78, and 16 five times is 80 -
        // 78 = 2. A 0 at any position gives 0, however large the rest.
        QTest::addRow("15 stays") << PentagramFields{1, 2, 3, 4, 5} << 15;
        QTest::addRow("78 stays") << PentagramFields{10, 20, 30, 10, 8} << 78;
        QTest::addRow("79 gives 1") << PentagramFields{10, 20, 30, 10, 9} << 1;
        QTest::addRow("card 16 five times") << PentagramFields{16, 16, 16, 16, 16} << 2;
        QTest::addRow("105 gives 27") << PentagramFields{10, 20, 30, 5, 40} << 27;
        QTest::addRow("156 gives 78") << PentagramFields{40, 40, 40, 30, 6} << 78;
        QTest::addRow("390 gives 78") << PentagramFields{78, 78, 78, 78, 78} << 78;
        QTest::addRow("one position open") << PentagramFields{78, 78, 0, 78, 78} << 0;
    }
    void sixthCard()
    {
        QFETCH(PentagramFields, cards);
        QFETCH(int, sixth);
        QCOMPARE(SixthCard(CardsOf(cards)).number(), sixth);
    }

    void appendStartsTheListAndWritesNoBackup()
    {
        QTemporaryDir folder;
        const TextListStore store(folder.path());
        // Appending where no list exists creates the file. The same line twice is kept twice, each
        // ending in CRLF, and FilesIn shows that no backup or other file was written.
        QVERIFY(AppendPentagramLine(store, u"09.dec.26 : 10,20,30,05,40"_s));
        QVERIFY(AppendPentagramLine(store, u"09.dec.26 : 10,20,30,05,40"_s));
        QCOMPARE(ReadBytes(store.path(kPentagramListName)),
                 "09.dec.26 : 10,20,30,05,40\r\n09.dec.26 : 10,20,30,05,40\r\n");
        QCOMPARE(FilesIn(folder.path()), QStringList{kPentagramListName});
    }

    void deleteBacksUpFirst_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QByteArray>("remaining");
        QTest::addRow("first line") << 0 << QByteArray("02.feb.26 : 78,00,16,16,16\r\n");
        QTest::addRow("last line") << 1 << QByteArray("01.jan.26 : 01,02,03,04,05\r\n");
        // Row -1 deletes no line, yet the backup is still written and the list keeps both lines.
        QTest::addRow("nothing selected") << -1 << kTwoLines;
    }
    void deleteBacksUpFirst()
    {
        QFETCH(int, row);
        QFETCH(QByteArray, remaining);
        QTemporaryDir folder;
        const TextListStore store(folder.path());
        WriteBytes(store.path(kPentagramListName), kTwoLines);
        const auto shown = ReadPentagramList(store);
        QVERIFY(shown && shown.value());

        // The backup holds the whole list as it stood before the deletion. The returned list
        // matches what the store reads back from disk.
        const Result<TextList> after = DeletePentagramLine(store, *shown.value(), row);
        QVERIFY2(after, qPrintable(after.error()));
        QCOMPARE(ReadBytes(store.path(kPentagramBackupName)), kTwoLines);
        QCOMPARE(ReadBytes(store.path(kPentagramListName)), remaining);
        QCOMPARE(after->lines, store.read(kPentagramListName)->lines);
    }

    void deleteTheOnlyLineThenRestore()
    {
        QTemporaryDir folder;
        const TextListStore store(folder.path());
        QVERIFY(AppendPentagramLine(store, u"09.dec.26 : 10,20,30,05,40"_s));
        // Deleting the last line leaves an empty list file, not a missing one, while the backup
        // still holds the line.
        const Result<TextList> empty =
            DeletePentagramLine(store, *ReadPentagramList(store).value(), 0);
        QVERIFY(empty);
        QVERIFY(empty->lines.isEmpty());
        QCOMPARE(ReadBytes(store.path(kPentagramListName)), QByteArray());

        // LookBeforeRestore reads the backup first, and its result goes to RestorePentagramList,
        // which returns the restored list. The backup stays in place after restoring.
        const auto restored = RestorePentagramList(store, *LookBeforeRestore(store));
        QVERIFY(restored && restored.value());
        QCOMPARE(restored.value()->lines, QStringList{u"09.dec.26 : 10,20,30,05,40"_s});
        QCOMPARE(ReadBytes(store.path(kPentagramListName)), "09.dec.26 : 10,20,30,05,40\r\n");
        QCOMPARE(ReadBytes(store.path(kPentagramBackupName)), "09.dec.26 : 10,20,30,05,40\r\n");
    }

    // A second Morvelin saved a Pentagram after this one showed the list: deleting from
    // the shown list would lose that line, so nothing is written. A list file that is gone
    // holds nothing to lose, and the shown list writes it anew.
    void deleteFromAListChangedElsewhere_data()
    {
        QTest::addColumn<bool>("savedElsewhere");
        QTest::addRow("a line saved elsewhere") << true;
        QTest::addRow("the file removed") << false;
    }
    void deleteFromAListChangedElsewhere()
    {
        QFETCH(bool, savedElsewhere);
        QTemporaryDir folder;
        const TextListStore store(folder.path());
        WriteBytes(store.path(kPentagramListName), kTwoLines);
        const TextList shown = *ReadPentagramList(store).value();
        if (savedElsewhere)
            QVERIFY(AppendPentagramLine(store, u"09.dec.26 : 10,20,30,05,40"_s));
        else
            QVERIFY(QFile::remove(store.path(kPentagramListName)));

        const Result<TextList> deleted = DeletePentagramLine(store, shown, 0);
        if (savedElsewhere) {
            QVERIFY(!deleted);
            QCOMPARE(deleted.error(),
                     u"TarPentLijst.txt is intussen buiten deze lijst veranderd. "
                     "De lijst toont nu wat het bestand bevat; er is niets bewaard of gewist."_s);
            QCOMPARE(ReadBytes(store.path(kPentagramListName)),
                     kTwoLines + "09.dec.26 : 10,20,30,05,40\r\n");
            // The refused deletion writes no backup either, so the folder holds only the list.
            QCOMPARE(FilesIn(folder.path()), QStringList{kPentagramListName});
        } else {
            QVERIFY2(deleted, qPrintable(deleted.error()));
            // With the file gone, the deletion writes the shown list less its first line, and the
            // backup holds the shown list.
            QCOMPARE(ReadBytes(store.path(kPentagramListName)), "02.feb.26 : 78,00,16,16,16\r\n");
            QCOMPARE(ReadBytes(store.path(kPentagramBackupName)), kTwoLines);
        }
    }

    void restoreWithoutBackupChangesNothing()
    {
        QTemporaryDir folder;
        const TextListStore store(folder.path());
        WriteBytes(store.path(kPentagramListName), kTwoLines);
        // With no backup the restore still succeeds, but it returns no list and creates no file.
        const auto restored = RestorePentagramList(store, *LookBeforeRestore(store));
        QVERIFY(restored);
        QVERIFY(!restored.value());
        QCOMPARE(ReadBytes(store.path(kPentagramListName)), kTwoLines);
        QCOMPARE(FilesIn(folder.path()), QStringList{kPentagramListName});
    }

    // A folder standing where a file should be stops the operation before the list file
    // changes, as it does for root.
    void aFolderInTheWayStopsBeforeTheListChanges()
    {
        QTemporaryDir folder;
        const TextListStore store(folder.path());
        WriteBytes(store.path(kPentagramListName), kTwoLines);
        // A folder carrying the backup's name makes writing the backup fail.
        QVERIFY(QDir(folder.path()).mkdir(kPentagramBackupName));

        const Result<TextList> deleted =
            DeletePentagramLine(store, *ReadPentagramList(store).value(), 0);
        QVERIFY(!deleted);
        QVERIFY2(deleted.error().startsWith(u"TarPentLijst.bak kan niet bewaard worden: "_s),
                 qPrintable(deleted.error()));
        QCOMPARE(ReadBytes(store.path(kPentagramListName)), kTwoLines);

        // Restoring stops when it looks at the backup, before it asks or writes.
        const auto restored = LookBeforeRestore(store);
        QVERIFY(!restored);
        QVERIFY2(restored.error().startsWith(u"TarPentLijst.bak kan niet gelezen worden: "_s),
                 qPrintable(restored.error()));
        QCOMPARE(ReadBytes(store.path(kPentagramListName)), kTwoLines);
    }

    void aListThatCannotBeReadIsNotAppendedTo()
    {
        QTemporaryDir folder;
        const TextListStore store(folder.path());
        // Starts with the UTF-8 byte order mark and carries a byte 0xFF, which never occurs in
        // UTF-8 text. The append must refuse with a read error and leave these bytes as they were.
        const QByteArray broken = "\xEF\xBB\xBF"
                                  "01.jan.26 : 01,02,03,04,05\xFF\r\n";
        WriteBytes(store.path(kPentagramListName), broken);
        const Status saved = AppendPentagramLine(store, u"09.dec.26 : 10,20,30,05,40"_s);
        QVERIFY(!saved);
        QVERIFY2(saved.error().startsWith(u"TarPentLijst.txt kan niet gelezen worden: "_s),
                 qPrintable(saved.error()));
        QCOMPARE(ReadBytes(store.path(kPentagramListName)), broken);
    }

    void aFullDiskLeavesTheListAsItWas()
    {
        QTemporaryDir folder;
        const TextListStore store(folder.path());
        const QByteArray list = TooLongForAFullDisk(kTwoLines);
        WriteBytes(store.path(kPentagramListName), list);
        // The append runs under the file size limit from file_checks.h. The lambda passes only if
        // the save fails with the write error. Afterwards the list keeps its bytes and no other
        // file is left behind.
        QVERIFY(SucceedsUnderFileSizeLimit(kFullDiskRoom, [&store] {
            const Status saved = AppendPentagramLine(store, u"09.dec.26 : 10,20,30,05,40"_s);
            return !saved
                   && saved.error().startsWith(u"TarPentLijst.txt kan niet bewaard worden: "_s);
        }));
        QCOMPARE(ReadBytes(store.path(kPentagramListName)), list);
        QCOMPARE(FilesIn(folder.path()), QStringList{kPentagramListName});
    }
};

// A QCoreApplication is enough here, since no widget is created.
QTEST_GUILESS_MAIN(TestPentagramCore)
#include "test_pentagram_core.moc"
