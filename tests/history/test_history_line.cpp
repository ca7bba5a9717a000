// The history line: how a save writes it and how opening and editing take it apart.

#include "common/list_date.h"
#include "history/history_line.h"
#include "history/shown_line.h"

#include <QtTest>

using namespace morvelin;
using namespace Qt::StringLiterals;

namespace {

// Month abbreviations for the list date, January first; monthNames swaps out index 11, December,
// and the full stop in "dec." is the one that separates month and year in "09.dec.26".
MonthNames DutchNames()
{
    return {u"jan."_s, u"feb."_s, u"mrt."_s, u"apr."_s, u"mei"_s,  u"jun."_s,
            u"jul."_s, u"aug."_s, u"sep."_s, u"okt."_s, u"nov."_s, u"dec."_s};
}

// A saved entry dated 9 December 2026, with deck code 0 and cards 5, 17 and 78 unless a test
// passes others; the cards go into the code in the order given.
HistoryEntry Entry(const QString &comment, int deck = 0, std::array<int, 3> cards = {5, 17, 78})
{
    return {QDate(2026, 12, 9),
            comment,
            DeckId(deck),
            {CardNo(cards[0]), CardNo(cards[1]), CardNo(cards[2])}};
}

} // namespace

class TestHistoryLine : public QObject {
    Q_OBJECT

private slots:
    void theExampleLineAndItsParts()
    {
        const QString line = ComposeHistoryLine(Entry(u"Werk en liefde"_s), DutchNames());
        // Length 39 is the 11 characters of "09.dec.26 (" plus the 14 of "Werk en liefde" plus the
        // 14 of ") [0] 05 17 78".
        QCOMPARE(line, u"09.dec.26 (Werk en liefde) [0] 05 17 78"_s);
        QCOMPARE(line.size(), 39);
        const auto parts = SplitHistoryLine(line);
        QVERIFY(parts);
        // Head, comment and tail are the line in three pieces: the first 11 characters, the
        // middle, and the last 14.
        QCOMPARE(parts->head, u"09.dec.26 ("_s);
        QCOMPARE(parts->comment, u"Werk en liefde"_s);
        QCOMPARE(parts->tail, u") [0] 05 17 78"_s);
        // The code is read from the same composed line, and the parsed cards compare equal to the
        // numbers as written, 5 staying 5.
        const Result<HistoryCode> code = ParseHistoryCode(line);
        QVERIFY(code);
        QCOMPARE(code->deckCode, 0);
        QCOMPARE(code->cards, (OneBased<int, 3>{5, 17, 78}));
    }

    void comments_data()
    {
        QTest::addColumn<QString>("comment");
        QTest::addColumn<QString>("stored");
        // An empty comment is stored as three dots, so the line still has text between its
        // brackets.
        QTest::addRow("empty") << ""
                               << "...";
        // The stored comment holds at most 80 UTF-16 units: 80 pass unchanged, while 81 and 200
        // both end at 80.
        QTest::addRow("80 kept") << QString(80, u'a') << QString(80, u'a');
        QTest::addRow("81 cut") << QString(81, u'b') << QString(80, u'b');
        QTest::addRow("200 cut") << QString(200, u'c') << QString(80, u'c');
        QTest::addRow("brackets kept") << "(a) [2] b]"
                                       << "(a) [2] b]";
        // "\r\n" counts as one break and gives one space, and "\n" and the tab each give one, so
        // the four words come out single-spaced.
        QTest::addRow("line breaks become one space") << "een\r\ntwee\ndrie\tvier"
                                                      << "een twee drie vier";
        // The result is one space and not the three dots: only an empty comment gets the dots.
        QTest::addRow("only breaks") << "\r\n"
                                     << " ";
        // Qt and editors end a line at them, though the list file does not.
        QTest::addRow("line and paragraph separators")
            << QStringLiteral("een\u2028twee\u2029drie") << "een twee drie";
        // 79 units of 'd' plus a two-unit character make 81; a cut at 80 would leave half of it,
        // so the whole character goes and 79 units remain.
        QTest::addRow("no pair cut in half")
            << QString(79, u'd') + QString::fromUcs4(U"\U0001F31F") << QString(79, u'd');
        // Half a pair could not be written as it stands: the line would change on disk.
        QTest::addRow("half a pair replaced")
            << QStringLiteral("a") + QChar(0xDE00) + u'b' + QChar(0xD83C)
            << QStringLiteral("a\uFFFDb\uFFFD");
        // A complete pair within the limit is written as it stands; in the row above, only the
        // lone low unit 0xDE00 and the trailing lone high unit 0xD83C are each replaced by U+FFFD.
        QTest::addRow("a whole pair kept")
            << QString::fromUcs4(U"\U0001F31F") << QString::fromUcs4(U"\U0001F31F");
    }
    void comments()
    {
        QFETCH(QString, comment);
        QFETCH(QString, stored);
        const QString line = ComposeHistoryLine(Entry(comment), DutchNames());
        // Every row expects the same head and tail, so nothing in the comment, brackets such as
        // "[2]" included, shifts the date, deck or cards.
        QCOMPARE(line, u"09.dec.26 ("_s + stored + u") [0] 05 17 78"_s);
        // Whatever the comment held, the code still opens the spread.
        const Result<SavedSpread> spread = ReadSavedSpread(line);
        QVERIFY(spread);
        QCOMPARE(spread->cards, (ChosenCards{CardNo(5), CardNo(17), CardNo(78)}));
        // Even when the comment itself contains ") [", the split hands back exactly the stored
        // comment and does not stop at those brackets.
        QCOMPARE(SplitHistoryLine(line)->comment, stored);
    }

    void cardsAndDecksInTheCode()
    {
        // Cards are written as two digits with a leading zero (1 becomes "01"), and the deck code
        // as one digit in brackets.
        QCOMPARE(ComposeHistoryLine(Entry(u"x"_s, 2, {1, 9, 10}), DutchNames()),
                 u"09.dec.26 (x) [2] 01 09 10"_s);
        // Composing checks no range: card 0 is written as "00", though ReadSavedSpread refuses
        // that code.
        QCOMPARE(ComposeHistoryLine(Entry(u"x"_s, 1, {0, 0, 0}), DutchNames()),
                 u"09.dec.26 (x) [1] 00 00 00"_s);
    }

    void readSavedSpread_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("deck");
        QTest::addColumn<QString>("error");
        // The deck column is -1 for rows that must fail; the error column is empty for rows that
        // read.
        QTest::addRow("deck 2") << "09.dec.26 (x) [2] 01 28 19" << 2 << "";
        // Deck code 5 is accepted, and the spread opens in deck 0.
        QTest::addRow("old deck 5 opens Rider Waite") << "01.jan.99 (x) [5] 01 28 19" << 0 << "";
        // Only the last 11 characters, deck, "] " and three cards, are needed; no date or comment
        // has to precede them.
        QTest::addRow("just the code") << "1] 78 01 02" << 1 << "";
        // Each field must be all digits; the message quotes the first failing field exactly as it
        // stands in the line.
        QTest::addRow("letter in a card")
            << "09.dec.26 (x) [0] 0a 17 78" << -1 << "'0a' is not a valid integer value";
        QTest::addRow("letter as deck")
            << "09.dec.26 (x) [R] 05 17 78" << -1 << "'R' is not a valid integer value";
        // Card fields are two fixed characters wide, so the blank before 7 belongs to the field
        // and spoils it, as the minus sign does in the next row.
        QTest::addRow("blank in a card")
            << "09.dec.26 (x) [0] 05  7 78" << -1 << "' 7' is not a valid integer value";
        QTest::addRow("sign in a card")
            << "09.dec.26 (x) [0] 05 -7 78" << -1 << "'-7' is not a valid integer value";
        // A line shorter than the code leaves the fields empty, so an empty field is quoted.
        QTest::addRow("short line") << "0] 05" << -1 << "'' is not a valid integer value";
        QTest::addRow("empty line") << "" << -1 << "'' is not a valid integer value";
        // Here all numbers parse, and the range 01–78 is checked only afterwards; that message
        // quotes the whole 11-character code.
        QTest::addRow("card 00 refused") << "09.dec.26 (x) [0] 00 17 78" << -1
                                         << "De code '0] 00 17 78' is niet te openen: "
                                            "kaartnummers lopen van 01 tot 78.";
        QTest::addRow("card 79 refused") << "09.dec.26 (x) [1] 05 79 78" << -1
                                         << "De code '1] 05 79 78' is niet te openen: "
                                            "kaartnummers lopen van 01 tot 78.";
    }
    void readSavedSpread()
    {
        QFETCH(QString, line);
        QFETCH(int, deck);
        QFETCH(QString, error);
        const Result<SavedSpread> spread = ReadSavedSpread(line);
        QCOMPARE(spread.error(), error);
        // The deck is compared only for rows that should read, where the Result holds a spread.
        if (deck >= 0)
            QCOMPARE(spread->deck, DeckId(deck));
    }

    void splitNeedsTwentyFiveCharacters_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("split");
        // 24 characters is one short of the 11-character head plus the 14-character tail, so there
        // is no split.
        QTest::addRow("24") << QString(24, u'x') << false;
        // With "()" this line is exactly 25 characters and splits into an empty comment.
        QTest::addRow("25, empty comment") << "09.dec.26 () [0] 05 17 78" << true;
        QTest::addRow("empty") << QString() << false;
    }
    void splitNeedsTwentyFiveCharacters()
    {
        QFETCH(QString, line);
        QFETCH(bool, split);
        const auto parts = SplitHistoryLine(line);
        QCOMPARE(parts.has_value(), split);
        // Whenever a split succeeds, its three parts rebuild the line exactly.
        if (parts)
            QCOMPARE(parts->head + parts->comment + parts->tail, line);
    }

    // The comment editor keeps the first 11 and the last 14 characters as they were.
    void editedComments_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("edited");
        const QString line = u"09.dec.26 (Werk en liefde) [0] 05 17 78"_s;
        // The answer goes between the untouched head "09.dec.26 (" and tail ") [0] 05 17 78".
        QTest::addRow("new text") << line << "Reis"
                                  << "09.dec.26 (Reis) [0] 05 17 78";
        // An empty answer becomes the three dots, as when the line was composed.
        QTest::addRow("empty") << line << ""
                               << "09.dec.26 (...) [0] 05 17 78";
        // The trailing "\r\n" becomes one trailing space; blanks are not trimmed.
        QTest::addRow("line breaks become spaces") << line << "een\ntwee\r\n"
                                                   << "09.dec.26 (een twee ) [0] 05 17 78";
        // Two separators in a row give a single space.
        QTest::addRow("line and paragraph separators")
            << line << QStringLiteral("een\u2028\u2029twee") << "09.dec.26 (een twee) [0] 05 17 78";
        // Unlike composing, editing does not cut the comment to 80: all 120 characters stay.
        QTest::addRow("not cut") << line << QString(120, u'z')
                                 << u"09.dec.26 ("_s + QString(120, u'z') + u") [0] 05 17 78"_s;
        QTest::addRow("shortest saved line") << "09.dec.26 () [2] 01 02 03"
                                             << "x"
                                             << "09.dec.26 (x) [2] 01 02 03";
        // At 22 characters this line is under the 25 the split needs, so no edit is made; a null
        // QString in the edited column marks that.
        QTest::addRow("hand-edited short line") << "09.dec.26 [2] 01 02 03"
                                                << "x" << QString();
    }
    void editedComments()
    {
        QFETCH(QString, line);
        QFETCH(QString, answer);
        QFETCH(QString, edited);
        const std::optional<QString> replaced = ReplaceHistoryComment(line, answer);
        // has_value is checked against isNull, not isEmpty, so the null QString of the last row
        // means no result.
        QCOMPARE(replaced.has_value(), !edited.isNull());
        if (replaced)
            QCOMPARE(*replaced, edited);
    }

    // A window shows a very long line by its start, never through half a character.
    void shownLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        // Text of exactly kShownLineLength units, the most shown without a cut.
        const QString full(kShownLineLength, u'x');
        const QString pair = u"\U0001D11E"_s; // one character, two units
        QTest::addRow("short") << u"kort"_s << u"kort"_s;
        QTest::addRow("just fits") << full << full;
        // One unit more and the start of kShownLineLength units is shown with "…" after it.
        QTest::addRow("one more") << full + u'y' << full + u'…';
        // The pair would straddle the cut, so both its units go and kShownLineLength - 1 units
        // stand before the ellipsis.
        QTest::addRow("a pair across the cut")
            << full.left(kShownLineLength - 1) + pair << full.left(kShownLineLength - 1) + u'…';
        // Here the pair ends exactly at the limit, so it stays whole and only the 'y' gives way to
        // the ellipsis.
        QTest::addRow("a pair just before the cut")
            << full.left(kShownLineLength - 2) + pair + u'y'
            << full.left(kShownLineLength - 2) + pair + u'…';
    }
    void shownLines()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(ShownLine(text), shown);
    }

    // An edit box prefilled with the start of a long comment: handed back unchanged, the
    // comment stays whole; anything else replaces it.
    void commentAfterEdit_data()
    {
        QTest::addColumn<QString>("comment");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("after");
        // Five units over the limit, so ShownLine shortens this comment with an ellipsis.
        const QString longComment(kShownLineLength + 5, u'x');
        // Handing back exactly what ShownLine showed keeps the whole long comment, not the
        // shortened text.
        QTest::addRow("a long comment, its start unchanged")
            << longComment << ShownLine(longComment) << longComment;
        QTest::addRow("a long comment, changed") << longComment << u"kort"_s << u"kort"_s;
        // Ten characters of the comment are not what was shown, so they replace it.
        QTest::addRow("a long comment, its start typed over")
            << longComment << longComment.left(10) << longComment.left(10);
        // A comment that was shown whole is simply replaced by the answer.
        QTest::addRow("a short comment") << u"oud"_s << u"nieuw"_s << u"nieuw"_s;
    }
    void commentAfterEdit()
    {
        QFETCH(QString, comment);
        QFETCH(QString, answer);
        QFETCH(QString, after);
        QCOMPARE(CommentAfterEdit(comment, answer), after);
    }

    void monthNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("date");
        // A four-character name ending in a full stop stays as it is, and its stop separates month
        // from year: "09." + "dec." + "26" is nine characters.
        QTest::addRow("Dutch with its full stop") << "dec."
                                                  << "09.dec.26";
        // A three-letter name gets a full stop added after it.
        QTest::addRow("English") << "Dec"
                                 << "09.Dec.26";
        // Longer names are cut to their first three characters, so the stops of "Dez.." and the
        // tail of "desember" go.
        QTest::addRow("four letters cut") << "Dez.."
                                          << "09.Dez.26";
        QTest::addRow("long name cut") << "desember"
                                       << "09.des.26";
        // A name shorter than three letters gives way to the English "Dec".
        QTest::addRow("too short takes English") << "d."
                                                 << "09.Dec.26";
    }
    void monthNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, date);
        MonthNames names = DutchNames();
        // Only December is replaced, so the row's name alone decides how 9 December 2026 is
        // written.
        names[11] = name;
        QCOMPARE(FormatListDate(QDate(2026, 12, 9), names), date);
        // The year always stands at characters 8 and 9.
        QCOMPARE(FormatListDate(QDate(2007, 12, 31), names).mid(7, 2), u"07"_s);
    }

    void localeNamesOfTheSystem()
    {
        // LocaleMonthNames takes the short month names from the QLocale; Dutch March and May come
        // out in the date as "mrt." and "mei".
        const MonthNames dutch = LocaleMonthNames(QLocale(QLocale::Dutch, QLocale::Netherlands));
        QCOMPARE(FormatListDate(QDate(2026, 3, 1), dutch), u"01.mrt.26"_s);
        QCOMPARE(FormatListDate(QDate(2026, 5, 1), dutch), u"01.mei.26"_s);
    }
};

// Nothing in these tests makes a widget, so no GUI application is started.
QTEST_GUILESS_MAIN(TestHistoryLine)
#include "test_history_line.moc"
