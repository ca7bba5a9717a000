// The history taken elsewhere and back: CSV as a strict reader reads it, the Dutch
// spreadsheet flavour, and JSON that comes back byte for byte.

#include "file_checks.h"
#include "history/history_export.h"
#include "history/history_file.h"
#include "history/history_import.h"
#include "history/history_reading.h"
#include "history/history_transfer.h"

#include <QtTest>

#include <QStringEncoder>
#include <QTemporaryDir>

using namespace morvelin;
using namespace Qt::StringLiterals;
using morvelin::test::ReadBytes;
using morvelin::test::WriteList;

namespace {

// RFC 4180 read strictly: records end with CR LF, a quoted field doubles its quotes and
// is followed by a separator or the record's end; anything else is an error.
std::optional<QList<QStringList>> ReadCsvStrictly(const QString &text, QChar separator)
{
    // Builds the current record field by field and appends it to records only when its CR LF is
    // reached; i moves forward through the text once and never goes back.
    QList<QStringList> records;
    QStringList record;
    qsizetype i = 0;
    while (i < text.size()) {
        QString field;
        // A quoted field reads up to a lone quote, and a doubled quote adds one quote to the
        // field. For example, "a""b" gives a"b, and the closing quote ends the loop at the break.
        if (text[i] == u'"') {
            for (++i;; ++i) {
                // The text ends before the closing quote, so the field is unterminated and the
                // whole text is rejected.
                if (i >= text.size())
                    return std::nullopt;
                if (text[i] == u'"') {
                    if (i + 1 < text.size() && text[i + 1] == u'"')
                        field += text[++i];
                    else
                        break;
                } else {
                    field += text[i];
                }
            }
            // Steps past the closing quote. Whatever follows must be the separator or CR LF, which
            // the checks below enforce, so "a"b is rejected at the CR LF test.
            ++i;
        } else {
            // An unquoted field runs until the separator or a CR. A quote or a bare LF inside it
            // is outside the strict grammar, so either one rejects the text.
            while (i < text.size() && text[i] != separator && text[i] != u'\r') {
                if (text[i] == u'"' || text[i] == u'\n')
                    return std::nullopt;
                field += text[i++];
            }
        }
        // Two separators in a row give an empty field, which is still added, so column counts stay
        // fixed.
        record << field;
        // A separator means another field of the same record follows, so the record-end check is
        // skipped.
        if (i < text.size() && text[i] == separator) {
            ++i;
            continue;
        }
        // Every record, the last one included, must end with exactly CR LF. A bare LF or a missing
        // line end returns nullopt.
        if (text.mid(i, 2) != QLatin1String("\r\n"))
            return std::nullopt;
        i += 2;
        records << record;
        record.clear();
    }
    // Empty text gives an empty list of records, not nullopt.
    return records;
}

// Each line has a date, a comment in parentheses, a bracketed digit and three two-digit numbers,
// except the fourth line, which has none of these. The first comment holds a comma, quotes and a
// semicolon, so both separators and quote doubling are exercised. The second comment starts with
// '=' and the third with '-'.
const QStringList kHistory = {
    u"09.dec.26 (Werk, en \"liefde\"; ja) [0] 05 17 78"_s,
    u"10.jan.27 (=SOM(A1)) [1] 01 28 19"_s,
    u"11.jan.27 (- moe) [2] 10 11 12"_s,
    u"hand geschreven, zonder code"_s,
    u"12.jan.27 (...) [0] 01 02 03"_s,
};

// Passes a fixed moment instead of the current time, so equal lines and format always give the
// export the same input.
QByteArray Export(ExportFormat format, const QStringList &lines = kHistory)
{
    return ExportHistory(TextList{lines}, format, QDateTime(QDate(2026, 12, 10), QTime(8, 0)),
                         HistoryDateReader());
}

} // namespace

class TestHistoryExport : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the format as an int, the separator the strict reader must use, and the
    // comment cell expected for the '=' line in that format.
    void csvReadsBackField_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("formula");
        QTest::addRow("csv") << int(ExportFormat::Csv) << ","
                             << "=SOM(A1)";
        QTest::addRow("csv-excel") << int(ExportFormat::CsvExcel) << ";"
                                   << "'=SOM(A1)";
    }
    void csvReadsBackField()
    {
        QFETCH(int, format);
        QFETCH(QString, separator);
        QFETCH(QString, formula);
        // The export is checked through the strict reader, so a quoting or line-end slip fails the
        // test, not just a wrong value.
        const QByteArray bytes = Export(ExportFormat(format));
        const bool excel = ExportFormat(format) == ExportFormat::CsvExcel;
        // The byte-order mark only where spreadsheet programs need it.
        QCOMPARE(bytes.startsWith("\xEF\xBB\xBF"), excel);
        // For the Excel flavour, the three byte-order-mark bytes are dropped before decoding, so
        // the reader sees only the CSV text.
        const auto records =
            ReadCsvStrictly(QString::fromUtf8(excel ? bytes.mid(3) : bytes), separator.front());
        QVERIFY(records);
        // One header record plus one record per history line, the line out of format included.
        QCOMPARE(records->size(), 1 + kHistory.size());
        QCOMPARE(records->at(0).first(), u"datum"_s);
        // Traced for the first line: 09.dec.26 becomes 2026-12-09, and the comment comes back with
        // its comma, quotes and semicolon intact. Next comes the value the bracket digit selects,
        // then each number without its leading zero (05 becomes 5) followed by a name. The
        // original line is the last of the ten fields.
        QCOMPARE(records->at(1),
                 (QStringList{u"2026-12-09"_s, u"Werk, en \"liefde\"; ja"_s, u"Rider Waite"_s,
                              u"5"_s, u"De Hogepriester"_s, u"17"_s, u"De Ster"_s, u"78"_s,
                              u"Munten Tien"_s, kHistory[0]}));
        // A comment starting with '=' stays as written in plain CSV, but gets an apostrophe in the
        // Excel flavour, as the data row says.
        QCOMPARE(records->at(2)[1], formula);
        // The record at index 3 is the third history line: its leading '-' is treated like '='.
        QCOMPARE(records->at(3)[1], excel ? u"'- moe"_s : u"- moe"_s);
        // Bracket digit 2 gives a different third field than the 0 of the first line.
        QCOMPARE(records->at(3)[2], u"Thierens"_s);
        // A line out of the saved format keeps what can be read: only its own text.
        QCOMPARE(records->at(4), (QStringList(9, QString()) << kHistory[3]));
    }

    // A spreadsheet runs a cell that starts like a formula, by any of its four signs; the
    // plain CSV keeps the comment as it is.
    void excelKeepsFormulaStartsAsText_data()
    {
        // The expected cell text in the Excel flavour. In plain CSV the comment must come back
        // unchanged.
        QTest::addColumn<QString>("comment");
        QTest::addColumn<QString>("excelCell");
        QTest::addRow("=") << "=1+1"
                           << "'=1+1";
        QTest::addRow("+") << "+31 6 1234"
                           << "'+31 6 1234";
        QTest::addRow("-") << "-2"
                           << "'-2";
        QTest::addRow("@") << "@SOM(A1)"
                           << "'@SOM(A1)";
        // Only the first character decides: a sign later in the comment leaves the cell as it is
        // in both flavours.
        QTest::addRow("a sign further on") << "1+1=2"
                                           << "1+1=2";
    }
    void excelKeepsFormulaStartsAsText()
    {
        QFETCH(QString, comment);
        QFETCH(QString, excelCell);
        // Wraps the comment in a line of the saved format, so it lands in field 1 of record 1 in
        // both exports.
        const QStringList history = {QStringLiteral("09.dec.26 (%1) [0] 05 17 78").arg(comment)};
        const QByteArray plain = Export(ExportFormat::Csv, history);
        const QByteArray excel = Export(ExportFormat::CsvExcel, history);
        const auto plainRecords = ReadCsvStrictly(QString::fromUtf8(plain), u',');
        // The Excel export is read after its three byte-order-mark bytes, with ';' as separator.
        const auto excelRecords = ReadCsvStrictly(QString::fromUtf8(excel.mid(3)), u';');
        QVERIFY(plainRecords && excelRecords);
        QCOMPARE(plainRecords->at(1)[1], comment);
        QCOMPARE(excelRecords->at(1)[1], excelCell);
    }

    // An export imported into a folder without a history gives the history back byte for
    // byte, in the encoding a save would choose: Windows-1252, or UTF-8 with a byte-order
    // mark where Windows-1252 cannot hold a line. The encoding the export names never
    // decides, and an empty line is left out.
    void jsonComesBackIntoAnEmptyFolder_data()
    {
        // file is what the source history holds on disk, imported is the bytes expected in the
        // empty target, and leftOut is how many exported lines the import skips.
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("imported");
        QTest::addColumn<int>("leftOut");
        // The middle line has no code and the last repeats the first. Both come back, so a line
        // out of format and a repeated line are kept when the target is empty.
        const QByteArray latin = "09.dec.26 (\xE9\xE9n) [0] 05 17 78\r\n"
                                 "kapot\r\n09.dec.26 (\xE9\xE9n) [0] 05 17 78\r\n";
        QTest::addRow("Windows-1252") << latin << latin << 0;
        // The two-byte UTF-8 sequence is a character the row name says Windows-1252 lacks, so the
        // file comes back exactly as it was, byte-order mark included.
        const QByteArray omega = "\xEF\xBB\xBF"
                                 "01.jan.26 (\xCE\xA9) [1] 01 02 03\r\n";
        QTest::addRow("UTF-8 with BOM, for a character Windows-1252 lacks") << omega << omega << 0;
        // UTF-8 text that fits Windows-1252 comes back as Windows-1252 without a mark: the
        // two-byte sequence becomes a single byte.
        QTest::addRow("UTF-8 with BOM, all of it Windows-1252")
            << QByteArray("\xEF\xBB\xBF"
                          "01.jan.26 (\xC3\xA9) [1] 01 02 03\r\n")
            << QByteArray("01.jan.26 (\xE9) [1] 01 02 03\r\n") << 0;
        // The UTF-16 bytes get their FF FE mark added by hand. The text fits Windows-1252, so it
        // comes back in that encoding.
        QStringEncoder utf16(QStringConverter::Utf16LE);
        QTest::addRow("UTF-16 LE with BOM")
            << QByteArray("\xFF\xFE") + QByteArray(utf16.encode(u"01.jan.26 (a) [1] 01 02 03\r\n"))
            << QByteArray("01.jan.26 (a) [1] 01 02 03\r\n") << 0;
        // The empty middle line is counted in leftOut and missing from the written file.
        QTest::addRow("an empty line")
            << QByteArray("a\r\n\r\nb\r\n") << QByteArray("a\r\nb\r\n") << 1;
    }
    void jsonComesBackIntoAnEmptyFolder()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, imported);
        QFETCH(int, leftOut);
        QTemporaryDir from;
        QTemporaryDir to;
        // Two separate temporary folders. The target starts with no history file.
        const TextListStore source(from.path());
        const TextListStore target(to.path());
        morvelin::test::WriteBytes(source.path(kHistoryFileName), file);
        // Reading through the store decodes the file's own encoding. The export is built from
        // these decoded lines, not from the bytes.
        const Result<TextList> history = source.read(kHistoryFileName);
        QVERIFY(history);
        const QByteArray json = ExportHistory(*history, ExportFormat::Json,
                                              QDateTime::currentDateTime(), HistoryDateReader());
        // Export alone must be lossless: reading the lines back from the JSON gives exactly the
        // lines that were read, empty line included.
        const Result<QStringList> exported = ReadExportedLines(json);
        QVERIFY(exported);
        QCOMPARE(*exported, history->lines);

        // Importing the same JSON into the target writes its history. The plan returns the counts
        // checked below.
        const Result<ImportPlan> plan = ImportHistory(target, json);
        QVERIFY2(plan, qPrintable(plan.error()));
        QCOMPARE(plan->added.size(), history->lines.size() - leftOut);
        QCOMPARE(plan->leftOut(), leftOut);
        // Bytes, not lines, are compared, so the encoding the import picks is checked too.
        QCOMPARE(ReadBytes(target.path(kHistoryFileName)), imported);
        // A second import finds every reading there already.
        QVERIFY(ImportHistory(target, json)->added.isEmpty());
        // The second import leaves the file byte for byte as the first one wrote it.
        QCOMPARE(ReadBytes(target.path(kHistoryFileName)), imported);
    }

    // The store already holds the export's first line and one line of its own. Only the four
    // missing lines are appended after them, in export order, and the history as it was goes to
    // the backup.
    void importAddsOnlyWhatIsMissingAfterTheBackup()
    {
        QTemporaryDir folder;
        const TextListStore store(folder.path());
        QVERIFY(WriteList(store, kHistoryFileName, TextList{{kHistory[0], u"eigen regel"_s}}));
        QVERIFY(ImportHistory(store, Export(ExportFormat::Json)));
        QCOMPARE(store.read(kHistoryFileName)->lines,
                 (QStringList{kHistory[0], u"eigen regel"_s} + kHistory.mid(1)));
        // The backup holds the two lines from before the import, not the export's lines.
        QCOMPARE(store.read(kHistoryBackupName)->lines,
                 (QStringList{kHistory[0], u"eigen regel"_s}));
    }

    // An import that cannot be written leaves the history and its backup as they were,
    // in ways that stop root too.
    void importThatCannotBeWrittenChangesNothing_data()
    {
        // fault picks how writing is made to fail. error is the expected start of the message,
        // which names the file that could not be saved.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("error");
        QTest::addRow("a folder where the backup should be")
            << "folder"
            << "MorvelLijst.bak kan niet bewaard worden: ";
        QTest::addRow("a full disk") << "full"
                                     << "MorvelLijst.bak kan niet bewaard worden: ";
        QTest::addRow("the lists' folder behind a regular file")
            << "path"
            << "MorvelLijst.txt kan niet bewaard worden: ";
        // The backup (the history as it was) still fits; the longer history does not.
        QTest::addRow("a disk full after the backup")
            << "full after backup"
            << "MorvelLijst.txt kan niet bewaard worden: ";
    }
    void importThatCannotBeWrittenChangesNothing()
    {
        QFETCH(QString, fault);
        QFETCH(QString, error);
        QTemporaryDir folder;
        // The helper builds the history bytes from the first history line. Their size is also the
        // file-size limit for the last row.
        const QByteArray history =
            morvelin::test::TooLongForAFullDisk(kHistory[0].toLatin1() + "\r\n");
        morvelin::test::WriteBytes(folder.filePath(kHistoryFileName), history);
        // For "path", the store's folder is the history file itself, so nothing can be written
        // inside it.
        const QString listFolder =
            fault == u"path"_s ? folder.filePath(kHistoryFileName) : folder.path();
        // A directory with the backup's name stands where the backup file would be written.
        if (fault == u"folder"_s)
            QVERIFY(QDir(folder.path()).mkdir(kHistoryBackupName));
        const TextListStore store(listFolder);
        const QByteArray json = Export(ExportFormat::Json);
        // True only when the import fails with the expected message start. It captures by
        // reference so the limit helper can call it.
        const auto importFails = [&store, &json, &error] {
            const Result<ImportPlan> imported = ImportHistory(store, json);
            return !imported && imported.error().startsWith(error);
        };
        // "full" uses the helper's fixed room. "full after backup" passes the history's own size
        // as the limit.
        if (fault == u"full"_s)
            QVERIFY(morvelin::test::SucceedsUnderFileSizeLimit(morvelin::test::kFullDiskRoom,
                                                               importFails));
        else if (fault == u"full after backup"_s)
            QVERIFY(
                morvelin::test::SucceedsUnderFileSizeLimit(rlim_t(history.size()), importFails));
        else
            QVERIFY(importFails());
        // Whatever the fault, the history file keeps its exact bytes.
        QCOMPARE(ReadBytes(folder.filePath(kHistoryFileName)), history);
        // No backup or other file is left behind: one entry, or two where the blocking directory
        // was made.
        QCOMPARE(morvelin::test::FilesIn(folder.path()).size(), fault == u"folder"_s ? 2 : 1);
    }

    void importRefusesWhatIsNoExport_data()
    {
        // reason is the text expected right after the fixed prefix of the error message.
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("reason");
        QTest::addRow("not JSON") << QByteArray("{kapot") << "geen geldige JSON";
        QTest::addRow("other format")
            << QByteArray(R"({"format": "iets", "version": 1, "readings": []})")
            << "het kenmerk \"morvelin-history\" ontbreekt";
        QTest::addRow("newer version")
            << QByteArray(R"({"format": "morvelin-history", "version": 2, "readings": []})")
            << "versie 2 is onbekend";
        // A version given as the text "1" is refused, not converted.
        QTest::addRow("the version as text")
            << QByteArray(R"({"format": "morvelin-history", "version": "1", "readings": []})")
            << "het versienummer moet een getal zijn, niet de tekst \"1\"";
        QTest::addRow("no version")
            << QByteArray(R"({"format": "morvelin-history", "readings": []})")
            << "het versienummer ontbreekt";
        // Readings are numbered from 1 in the message.
        QTest::addRow("a reading without line")
            << QByteArray(R"({"format": "morvelin-history", "version": 1, "readings": [{}]})")
            << "lezing 1 heeft geen regel";
    }
    void importRefusesWhatIsNoExport()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        const TextListStore store(folder.path());
        // A one-line history, so the refusal can be seen to leave it untouched.
        QVERIFY(WriteList(store, kHistoryFileName, TextList{{u"a"_s}}));
        const Result<ImportPlan> imported = ImportHistory(store, json);
        QVERIFY(!imported);
        QVERIFY2(imported.error().startsWith(
                     QStringLiteral("Dit bestand is geen export van MorvelLijst.txt: ") + reason),
                 qPrintable(imported.error()));
        // The history is still exactly its one line with CR LF, and no backup exists, so refusal
        // comes before any write.
        QCOMPARE(ReadBytes(store.path(kHistoryFileName)), QByteArray("a\r\n"));
        QVERIFY(!store.exists(kHistoryBackupName));
    }
};

QTEST_GUILESS_MAIN(TestHistoryExport)
#include "test_history_export.moc"
