// Finding saved spreads by words, card, deck and dates.

#include "history/history_search.h"

#include <QtTest>

using namespace morvelin;
using namespace Qt::StringLiterals;

namespace {

// Eight lines: rows 2 and 3 share a date spelled with different month names, row 5 has no date at
// all, and rows 6 and 7 test the century given to a two-digit year.
const QStringList kHistory = {
    u"31.dec.25 (Financiën en werk) [0] 05 17 78"_s, // 0: Rider Waite, De Hogepriester
    u"01.jan.26 (KRACHT gevonden) [1] 11 02 03"_s,   // 1: Etteilla 11 = De Kracht
    u"15.Jan.26 (rust) [0] 08 30 40"_s,              // 2: Rider Waite 08 = De Kracht, English month
    u"15.jan.26 (financien, weer) [2] 01 02 03"_s,   // 3: Thierens
    u"16.mrt.26 (zomaar) [0] 01 02 03"_s,            // 4: Dutch March
    u"hand geschreven"_s,                            // 5: not in the saved format
    u"01.jan.70 (lang geleden) [0] 01 02 03"_s,      // 6: 1970 by the POSIX rule
    u"01.jan.68 (later) [0] 01 02 03"_s,             // 7: 2068
};

// Each call builds a fresh search over kHistory and returns the matching row numbers in list
// order.
QList<int> Find(const SearchQuery &query)
{
    return HistorySearch(kHistory, HistoryDateReader()).find(query);
}

} // namespace

class TestHistorySearch : public QObject {
    Q_OBJECT

private slots:
    void folding_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("folded");
        // Accents are stripped and case is lowered, so "één" loses both its accents.
        QTest::addRow("accents") << "Financiën één"
                                 << "financien een";
        QTest::addRow("case") << "KRACHT"
                              << "kracht";
        QTest::addRow("plain") << "rust"
                               << "rust";
        // Folded in pieces, for speed: no accent or pair is lost where a piece ends.
        const QString accented = QString::fromUtf8("é\U0001F31Fe\u0301").repeated(200);
        QTest::addRow("a long comment")
            << accented << QString::fromUtf8("e\U0001F31Fe").repeated(200);
    }
    void folding()
    {
        QFETCH(QString, text);
        QFETCH(QString, folded);
        QCOMPARE(FoldForSearch(text), folded);
    }

    void filters_data()
    {
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("card");
        QTest::addColumn<int>("deck");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QList<int>>("found");
        const QDate any;
        // With no words, card, deck or dates, every row matches, row 5 included.
        QTest::addRow("nothing asked finds all")
            << ""
            << "" << -1 << any << any << QList<int>{0, 1, 2, 3, 4, 5, 6, 7};
        QTest::addRow("accents and case ignored") << "financien"
                                                  << "" << -1 << any << any << QList<int>{0, 3};
        QTest::addRow("word in capitals") << "kracht"
                                          << "" << -1 << any << any << QList<int>{1};
        // Extra blanks are ignored, words are folded like the text, and every word must occur.
        QTest::addRow("every word, in any order") << "  werk   FINANCIEN "
                                                  << "" << -1 << any << any << QList<int>{0};
        // Each word must be in the same line; matching one word is not enough.
        QTest::addRow("a word only one of them has") << "werk rust"
                                                     << "" << -1 << any << any << QList<int>{};
        // Row 5 has no comment, so its whole text is searched.
        QTest::addRow("a line without comment is searched whole")
            << "geschreven"
            << "" << -1 << any << any << QList<int>{5};
        // The card name is looked up in each line's own deck, so Etteilla 11 and Rider Waite 08
        // both match.
        QTest::addRow("a card by name across decks")
            << ""
            << "De Kracht" << -1 << any << any << QList<int>{1, 2};
        // Adding deck 0 leaves only the Rider Waite line.
        QTest::addRow("card and deck") << ""
                                       << "De Kracht" << 0 << any << any << QList<int>{2};
        QTest::addRow("deck alone") << ""
                                    << "" << 2 << any << any << QList<int>{3};
        // Both bounds are inclusive, and row 2's English "Jan" reads as January; rows without a
        // date drop out once a bound is set.
        QTest::addRow("last day included")
            << ""
            << "" << -1 << QDate(2026, 1, 1) << QDate(2026, 1, 15) << QList<int>{1, 2, 3};
        // Row 7's "68" reads as 2068, so it lies after 15 January 2026.
        QTest::addRow("first day included")
            << ""
            << "" << -1 << QDate(2026, 1, 15) << any << QList<int>{2, 3, 4, 7};
        // Two-digit years follow the POSIX rule, 69–99 in the 1900s and 00–68 in the 2000s, so
        // only row 6 lies before 2000.
        QTest::addRow("POSIX years") << ""
                                     << "" << -1 << any << QDate(1999, 12, 31) << QList<int>{6};
        // Filters combine: row 0 has the word but is dated 2025.
        QTest::addRow("words and dates") << "financien"
                                         << "" << -1 << QDate(2026, 1, 1) << any << QList<int>{3};
        QTest::addRow("no such card") << ""
                                      << "Geen Kaart" << -1 << any << any << QList<int>{};
    }
    void filters()
    {
        QFETCH(QString, words);
        QFETCH(QString, card);
        QFETCH(int, deck);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QList<int>, found);
        // A -1 deck or an invalid date leaves that field nullopt, which means no filter.
        SearchQuery query{words, card, std::nullopt, std::nullopt, std::nullopt};
        if (deck >= 0)
            query.deck = DeckId(deck);
        if (from.isValid())
            query.from = from;
        if (to.isValid())
            query.to = to;
        QCOMPARE(Find(query), found);
    }

    void daysAsTyped_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("day");
        // Typed days read as day, month and four-digit year, separated by '-' or '.'.
        QTest::addRow("dd-mm-jjjj") << "09-12-2026" << QDate(2026, 12, 9);
        // One-digit day or month and blanks around the text are accepted.
        QTest::addRow("one digit, blanks around") << " 9-1-2026 " << QDate(2026, 1, 9);
        QTest::addRow("full stops") << "29.02.2024" << QDate(2024, 2, 29);
        // A day that does not exist gives no value; 2024 is a leap year, so the row above is
        // valid.
        QTest::addRow("no such day") << "29-02-2026" << QDate();
        // A two-digit year is refused here, unlike in the list lines.
        QTest::addRow("two-digit year") << "09-12-26" << QDate();
        QTest::addRow("half typed") << "09-1" << QDate();
        // The first number is always the day, so a month of 31 fails rather than being swapped.
        QTest::addRow("day and month swapped by order") << "12-31-2026" << QDate();
    }
    void daysAsTyped()
    {
        QFETCH(QString, text);
        QFETCH(QDate, day);
        // value_or lets a missing day compare as the invalid QDate.
        QCOMPARE(ReadDayText(text).value_or(QDate()), day);
    }

    void summaries_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("summary");
        // A saved line sums up as its date in dd-mm-yyyy, its comment, an em dash and its three
        // cards named in its own deck, with the deck named last, groups spaced by three blanks.
        QTest::addRow("saved") << 1
                               << QString(u"01-01-2026   KRACHT gevonden   \u2014   De Kracht, "
                                          "De Zon, De Maan (Etteilla)"_s);
        // A line not in the saved format is shown as it stands.
        QTest::addRow("as it stands") << 5 << u"hand geschreven"_s;
    }
    void summaries()
    {
        QFETCH(int, line);
        QFETCH(QString, summary);
        const HistorySearch search(kHistory, HistoryDateReader());
        QCOMPARE(ReadingSummary(search.reading(line)), summary);
    }

    void readingsSayWhatTheLineHolds()
    {
        const HistorySearch search(kHistory, HistoryDateReader());
        const HistoryReading &saved = search.reading(4);
        // "mrt." is read as March.
        QCOMPARE(saved.date, QDate(2026, 3, 16));
        QCOMPARE(saved.comment, u"zomaar"_s);
        QCOMPARE(saved.spread->deck, DeckId::RiderWaite);
        const HistoryReading &hand = search.reading(5);
        // For a line not in the saved format, date, comment and spread are all empty, while the
        // line itself is kept.
        QVERIFY(!hand.date && !hand.comment && !hand.spread);
        QCOMPARE(hand.line, u"hand geschreven"_s);
    }
};

QTEST_GUILESS_MAIN(TestHistorySearch)
#include "test_history_search.moc"
