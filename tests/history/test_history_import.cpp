// An import as the diary sees it: every imported line as a save could write it, empty and
// absurdly long lines left out and said so, the history's own encoding kept, and a second
// import of the same export adding nothing, whatever the lines hold.

#include "file_checks.h"
#include "history/history_file.h"
#include "history/history_import.h"
#include "history/history_transfer.h"

#include <QtTest>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringEncoder>
#include <QTemporaryDir>

using namespace morvelin;
using namespace Qt::StringLiterals;
using morvelin::test::ReadBytes;
using morvelin::test::WriteBytes;

namespace {

// Builds a minimal export: the format tag, version 1, and one object per line holding only "line".
// It has no encoding field.
QByteArray ExportOf(const QStringList &lines)
{
    QJsonArray readings;
    for (const QString &line : lines)
        readings.append(QJsonObject{{u"line"_s, line}});
    return QJsonDocument(QJsonObject{{u"format"_s, u"morvelin-history"_s},
                                     {u"version"_s, 1},
                                     {u"readings"_s, readings}})
        .toJson();
}

// UTF-16 LE bytes with the FF FE mark added by hand. Used both to seed a history and for the bytes
// expected after import.
QByteArray Utf16Le(const QString &text)
{
    QStringEncoder encoder(QStringConverter::Utf16LE);
    return "\xFF\xFE" + QByteArray(encoder.encode(text));
}

// Closes the comment and adds the bracket digit and three numbers. After the head "01.jan.26 (" it
// makes a line of the saved format.
const QString kCode = u") [0] 01 02 03"_s;

} // namespace

class TestHistoryImport : public QObject {
    Q_OBJECT

private slots:
    // A line is cleaned as a save cleans a comment; one with nothing on it, or far longer
    // than any reading, is left out.
    void eachLineAsASaveWouldWriteIt_data()
    {
        QTest::addColumn<QString>("exported");
        QTest::addColumn<QString>("added");
        // empty and tooLong are the counts expected in the plan. A null added string means no line
        // is added at all.
        QTest::addColumn<int>("empty");
        QTest::addColumn<int>("tooLong");
        const QString head = u"01.jan.26 ("_s;
        const auto line = [&head](const QString &comment) { return head + comment + kCode; };
        QTest::addRow("NUL") << line(u"a"_s + QChar(0) + u"b"_s) << line(u"a b"_s) << 0 << 0;
        QTest::addRow("form feed") << line(u"a\fb"_s) << line(u"a b"_s) << 0 << 0;
        // CR LF as a pair becomes one space, not two: "a\r\nb" gives "a b".
        QTest::addRow("CR LF") << line(u"a\r\nb"_s) << line(u"a b"_s) << 0 << 0;
        QTest::addRow("LF") << line(u"a\nb"_s) << line(u"a b"_s) << 0 << 0;
        QTest::addRow("CR") << line(u"a\rb"_s) << line(u"a b"_s) << 0 << 0;
        QTest::addRow("line separator") << line(u"a\u2028b"_s) << line(u"a b"_s) << 0 << 0;
        QTest::addRow("paragraph separator") << line(u"a\u2029b"_s) << line(u"a b"_s) << 0 << 0;
        // A lone surrogate becomes U+FFFD, while a valid pair is left alone.
        QTest::addRow("a lone surrogate")
            << line(u"a"_s + QChar(0xD800) + u"b"_s) << line(u"a\uFFFDb"_s) << 0 << 0;
        QTest::addRow("a surrogate pair stays")
            << line(u"\U0001D11E"_s) << line(u"\U0001D11E"_s) << 0 << 0;
        QTest::addRow("an empty line") << QString() << QString() << 1 << 0;
        // A line of only blanks and breaks counts as empty, not as cleaned.
        QTest::addRow("a line of blanks and breaks") << u" \r\n\t "_s << QString() << 1 << 0;
        // Exactly kMaxImportedLineLength characters is still taken. One more is counted as
        // tooLong.
        QTest::addRow("the longest line taken") << QString(kMaxImportedLineLength, u'x')
                                                << QString(kMaxImportedLineLength, u'x') << 0 << 0;
        QTest::addRow("a line too long")
            << QString(kMaxImportedLineLength + 1, u'x') << QString() << 0 << 1;
    }
    void eachLineAsASaveWouldWriteIt()
    {
        QFETCH(QString, exported);
        QFETCH(QString, added);
        QFETCH(int, empty);
        QFETCH(int, tooLong);
        // Plans against an empty existing history, with a single exported line.
        const ImportPlan plan = PlanImport({}, {exported});
        QCOMPARE(plan.added, added.isNull() ? QStringList() : QStringList{added});
        // cleaned counts a line only when it was added and differs from the exported text.
        QCOMPARE(plan.cleaned, !added.isNull() && added != exported ? 1 : 0);
        QCOMPARE(plan.empty, empty);
        QCOMPARE(plan.tooLong, tooLong);
    }

    // Through the files: the history keeps its encoding, or takes the one a save would
    // choose; the export's word on it never counts. A second import adds nothing.
    void importsAsASaveWritesAndOnlyOnce_data()
    {
        QTest::addColumn<QByteArray>("history");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QByteArray>("imported");
        // A null array means no history file is written. The last row's QByteArray("") is non-null
        // and writes an empty file.
        const QByteArray none;
        // The JSON escape carries the lone surrogate. The new history gets a byte-order mark and
        // the replacement character in UTF-8.
        QTest::addRow("a lone surrogate, into a new history")
            << none << QByteArray(R"({"format": "morvelin-history", "version": 1,
                              "readings": [{"line": "01.jan.26 (a\ud800b) [0] 01 02 03"}]})")
            << QByteArray("\xEF\xBB\xBF"
                          "01.jan.26 (a\xEF\xBF\xBD"
                          "b) [0] 01 02 03\r\n");
        // The export names UTF-16, yet a new history whose text fits Windows-1252 is written in
        // Windows-1252.
        QTest::addRow("an export that names UTF-16, into a new history")
            << none << QByteArray(R"({"format": "morvelin-history", "version": 1,
                              "encoding": "utf-16le-bom",
                              "readings": [{"line": "01.jan.26 (\u00e9) [0] 01 02 03"}]})")
            << QByteArray("01.jan.26 (\xE9) [0] 01 02 03\r\n");
        // The new line is appended, and the file stays UTF-16 LE with its mark.
        QTest::addRow("a UTF-16 history stays UTF-16")
            << Utf16Le(u"a\r\n"_s) << ExportOf({u"b"_s}) << Utf16Le(u"a\r\nb\r\n"_s);
        // The old line that fit Windows-1252 is rewritten too: the whole file moves to UTF-8 with
        // a mark.
        QTest::addRow("a Windows-1252 history takes a line it cannot hold as a save does")
            << QByteArray("\xE9\r\n") << ExportOf({u"\u03A9"_s})
            << QByteArray("\xEF\xBB\xBF\xC3\xA9\r\n\xCE\xA9\r\n");
        // The length is given because the literal contains a NUL. The exported line counts as held
        // even though cleaning would change it, so the file keeps its bytes.
        QTest::addRow("the history's own line with a NUL is there already")
            << QByteArray("a\0b\r\n", 5) << ExportOf({u"a"_s + QChar(0) + u"b"_s})
            << QByteArray("a\0b\r\n", 5);
        // An existing but empty file keeps Windows-1252 rather than being treated like a missing
        // one.
        QTest::addRow("an empty history file keeps Windows-1252")
            << QByteArray("") << ExportOf({u"\u00e9"_s}) << QByteArray("\xE9\r\n");
    }
    void importsAsASaveWritesAndOnlyOnce()
    {
        QFETCH(QByteArray, history);
        QFETCH(QByteArray, json);
        QFETCH(QByteArray, imported);
        QTemporaryDir folder;
        const TextListStore store(folder.path());
        if (!history.isNull())
            WriteBytes(store.path(kHistoryFileName), history);
        const Result<ImportPlan> first = ImportHistory(store, json);
        QVERIFY2(first, qPrintable(first.error()));
        QCOMPARE(ReadBytes(store.path(kHistoryFileName)), imported);
        const Result<ImportPlan> second = ImportHistory(store, json);
        QVERIFY2(second, qPrintable(second.error()));
        QCOMPARE(second->added, QStringList());
        // Each row's export holds one line, so on the second import that line counts as held.
        QCOMPARE(second->held, 1);
        QCOMPARE(ReadBytes(store.path(kHistoryFileName)), imported);
    }

    // The closing words say what was added and what was left out, and why.
    void theSummarySaysWhatHappened_data()
    {
        // The columns follow the field order of the aggregate built below.
        QTest::addColumn<int>("added");
        QTest::addColumn<int>("cleaned");
        QTest::addColumn<int>("held");
        QTest::addColumn<int>("empty");
        QTest::addColumn<int>("tooLong");
        QTest::addColumn<QString>("summary");
        QTest::addRow("one added") << 1 << 0 << 4 << 0 << 0 << u"1 lezing toegevoegd."_s;
        QTest::addRow("all there")
            << 0 << 0 << 4 << 0 << 0 << u"Niets toegevoegd: alle lezingen staan er al."_s;
        // All zeros differ from "all there" only by held, which picks the other message.
        QTest::addRow("an empty export")
            << 0 << 0 << 0 << 0 << 0 << u"Niets toegevoegd: de export bevat geen lezingen."_s;
        // Left out totals empty plus tooLong, 2 + 1 = 3. The cleaned count refers to 1 of the 3
        // added lines.
        QTest::addRow("cleaned and left out")
            << 3 << 1 << 0 << 2 << 1
            << u"3 lezingen toegevoegd. In 1 daarvan zijn stuurtekens of regelscheidingen door "
               "spaties vervangen. 3 weggelaten: 2 lege regels en 1 regel van meer dan 10.000 "
               "tekens."_s;
        // Some lines were left out, so the held lines are called "the other readings".
        QTest::addRow("the rest there, one left out")
            << 0 << 0 << 2 << 0 << 1
            << u"Niets toegevoegd: de andere lezingen staan er al. 1 weggelaten: 1 regel van "
               "meer dan 10.000 tekens."_s;
    }
    void theSummarySaysWhatHappened()
    {
        QFETCH(int, added);
        QFETCH(int, cleaned);
        QFETCH(int, held);
        QFETCH(int, empty);
        QFETCH(int, tooLong);
        QFETCH(QString, summary);
        // Aggregate order: added, cleaned, held, empty, tooLong. The added list holds placeholder
        // lines, and the expected summaries show only their count.
        const ImportPlan plan{QStringList(added, u"regel"_s), cleaned, held, empty, tooLong};
        QCOMPARE(ImportSummary(plan), summary);
    }
};

QTEST_GUILESS_MAIN(TestHistoryImport)
#include "test_history_import.moc"
