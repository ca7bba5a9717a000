// The group totals over the count lines and the 24 lines of the summary.

#include "analysis/analysis_lines.h"
#include "analysis/card_tally.h"
#include "analysis/group_summary.h"
#include "catalogue/card_texts.h"

#include <QtTest>

#include <algorithm>
#include <numeric>
#include <set>

using namespace morvelin;
using namespace Qt::StringLiterals;

namespace {

// Separates the summary's blocks and also opens and closes the list; the empty-history test checks
// that it is 40 characters long.
const QString kSeparator = QStringLiteral(" ---------------------------------------");

// Scans rows 1 to kAnalysisRowCount for the row whose label equals the given text. It returns 0
// when no label matches, and 0 lies outside that range of rows.
int RowOf(const QString &label)
{
    for (int row = 1; row <= kAnalysisRowCount; ++row) {
        if (AnalysisCardLabels(row) == label)
            return row;
    }
    return 0;
}

// Finds the group whose word equals the given word and returns that group's total. An unknown word
// gives -1, so a typo cannot pass for an empty group.
int Total(const GroupTotalList &totals, const QString &word)
{
    for (int index = 1; index <= kSummaryGroupCount; ++index) {
        if (SummaryGroupWords(index) == word)
            return totals[index];
    }
    return -1;
}

// Adds the totals of the given groups. Each unknown word lowers the sum by one through Total's -1.
int Sum(const GroupTotalList &totals, const QStringList &words)
{
    int sum = 0;
    for (const QString &word : words)
        sum += Total(totals, word);
    return sum;
}

// Takes the path the program uses: the tally's card lines in count order, then handed to
// GroupTotals.
GroupTotalList TotalsOf(const CardTally &tally)
{
    return GroupTotals(CardListLines(tally, AnalysisMode::ByCount));
}

// A history of saved spreads over the three decks and several years, with comments that
// hold digits and markers, as users write them.
QStringList GeneratedHistory(int lines)
{
    // A fixed seed, so every run generates the same history and the same totals.
    QRandomGenerator random(20261209);
    // The comments hold digits, brackets, commas and card names. The tally must therefore take its
    // cards only from the code at the end of the line, as CardsIn does.
    const QStringList comments{u"Werk en liefde"_s, u"kamer 12 of 44?"_s,
                               u"De Magiër,De Ster,Munten Tien"_s, u"wat brengt [2] mij"_s,
                               u"..."_s};
    QStringList history;
    for (int i = 0; i < lines; ++i) {
        // A deck digit 0 to 2 and ']'. With the "[%4" of the format this gives "[d]". Three
        // zero-padded numbers 01 to 78 follow, and they may repeat, e.g. "1] 05 78 05".
        QString code = QString::number(random.bounded(3)) + u']';
        for (int k = 0; k < 3; ++k)
            code += QStringLiteral(" %1").arg(random.bounded(1, 79), 2, 10, QLatin1Char('0'));
        // A line reads like "07.dec.23 (kamer 12 of 44?) [2] 03 41 77": day 01 to 28, year 20 to
        // 26.
        history << QStringLiteral("%1.dec.%2 (%3) [%4")
                       .arg(random.bounded(1, 29), 2, 10, QLatin1Char('0'))
                       .arg(random.bounded(20, 27))
                       .arg(comments[random.bounded(comments.size())], code);
    }
    return history;
}

// How many cards the lines hold, each card once per line, read straight from the codes.
int CardsIn(const QStringList &history)
{
    int cards = 0;
    for (const QString &line : history) {
        // Zero padding keeps the cards in the last eight characters ("03 41 77"), and splitting at
        // spaces gives the three numbers.
        const QStringList numbers = line.right(8).split(u' ');
        // A repeated card counts once: "05 78 05" adds 2.
        cards += int(std::set<QString>(numbers.begin(), numbers.end()).size());
    }
    return cards;
}

} // namespace

class TestGroupSummary : public QObject {
    Q_OBJECT

private slots:
    // Counts on either side of the widths: 9 prints padded as "09", and 100 and 101 print as three
    // digits.
    void totalsAddWholeCounts_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        for (const auto &[count, text] : {std::pair{9, u"09"_s},
                                          {10, u"10"_s},
                                          {99, u"99"_s},
                                          {100, u"100"_s},
                                          {101, u"101"_s}})
            QTest::addRow("%d", count) << count << QString(text);
    }
    void totalsAddWholeCounts()
    {
        QFETCH(int, count);
        QFETCH(QString, text);
        CardTally tally;
        // One court card of a suit and one major arcanum get the same count.
        tally.counts[RowOf(u"Bekers 11 Page"_s)] = count;
        tally.counts[RowOf(u"04) De Heerser"_s)] = count;
        const GroupTotalList totals = TotalsOf(tally);
        QCOMPARE(Total(totals, u"Page"_s), count);
        QCOMPARE(Total(totals, u"Bekers"_s), count);
        // The Emperor is a major arcanum, not a king.
        QCOMPARE(Total(totals, u") "_s), count);
        // "Heer" appears inside "Heerser", yet the king group stays at zero.
        QCOMPARE(Total(totals, u"Heer"_s), 0);
        // The court card adds to both its rank and its suit, and the arcanum adds once: 3 × count
        // in all.
        QCOMPARE(std::accumulate(totals.begin(), totals.end(), 0), 3 * count);
        // Each summary line holds the block's label, the printed total and a display name, which
        // can differ from the group word (") " shows as Grote Arcana).
        const QStringList lines = GroupSummaryLines(totals);
        QVERIFY(lines.contains(u"  HofK:  "_s + text + u" x Page"_s));
        QVERIFY(lines.contains(u"  Kleur:  "_s + text + u" x Bekers"_s));
        QVERIFY(lines.contains(u"  Arca:  "_s + text + u" x Grote Arcana"_s));
    }

    void eachRankAndSuitPicksItsOwnCards()
    {
        // Every card once: each group holds exactly the cards the table gives it.
        CardTally tally;
        // Every card counted once.
        std::ranges::fill(tally.counts, 1);
        const GroupTotalList totals = TotalsOf(tally);
        // The 22 major arcana.
        QCOMPARE(Total(totals, u") "_s), 22);
        for (const QString &word : {u"Heer"_s, u"Vrouw"_s, u"Ridder"_s, u"Page"_s, u"Aas"_s,
                                    u" 02"_s, u" 05"_s, u" 10"_s})
            QCOMPARE(Total(totals, word), 4);
        for (const QString &word : {u"Bekers"_s, u"Munten"_s, u"Staven"_s, u"Zwaard"_s})
            QCOMPARE(Total(totals, word), 14);
    }

    void invariantsOverAGeneratedHistory()
    {
        const QStringList history = GeneratedHistory(5000);
        const CardTally tally = TallyCards(history);
        // The tally's sum must equal the distinct cards per line read straight from the codes.
        const int allCards = std::accumulate(tally.counts.begin(), tally.counts.end(), 0);
        QCOMPARE(allCards, CardsIn(history));
        const GroupTotalList totals = TotalsOf(tally);
        const int kleur = Sum(totals, {u"Staven"_s, u"Bekers"_s, u"Zwaard"_s, u"Munten"_s});
        const int hofk = Sum(totals, {u"Heer"_s, u"Vrouw"_s, u"Ridder"_s, u"Page"_s});
        const int numr = Sum(totals, {u"Aas"_s, u" 02"_s, u" 03"_s, u" 04"_s, u" 05"_s, u" 06"_s,
                                      u" 07"_s, u" 08"_s, u" 09"_s, u" 10"_s});
        // Every suit card is either a court card or a numbered card, so the suit totals equal
        // those two sums together.
        QCOMPARE(kleur, hofk + numr);
        // Every card is either a major arcanum or a suit card.
        QCOMPARE(Total(totals, u") "_s) + kleur, allCards);
        // Enough questions for three-digit totals, which still add up whole.
        QVERIFY(Total(totals, u") "_s) > 999);
    }

    void emptyHistoryOrdersEachBlockByItsWords()
    {
        // With all totals zero, the blocks run Arca, HofK, Kleur, Numr, and each block's lines are
        // in alphabetical order of their display names. With five separators that makes 24 lines.
        QCOMPARE(GroupSummaryLines(TotalsOf(TallyCards({}))),
                 (QStringList{kSeparator,
                              u"  Arca:  00 x Grote Arcana"_s,
                              kSeparator,
                              u"  HofK:  00 x Koning"_s,
                              u"  HofK:  00 x Koningin"_s,
                              u"  HofK:  00 x Page"_s,
                              u"  HofK:  00 x Ridder"_s,
                              kSeparator,
                              u"  Kleur:  00 x Bekers"_s,
                              u"  Kleur:  00 x Munten"_s,
                              u"  Kleur:  00 x Staven"_s,
                              u"  Kleur:  00 x Zwaarden"_s,
                              kSeparator,
                              u"  Numr:  00 x Aas"_s,
                              u"  Numr:  00 x Acht"_s,
                              u"  Numr:  00 x Drie"_s,
                              u"  Numr:  00 x Negen"_s,
                              u"  Numr:  00 x Tien"_s,
                              u"  Numr:  00 x Twee"_s,
                              u"  Numr:  00 x Vier"_s,
                              u"  Numr:  00 x Vijf"_s,
                              u"  Numr:  00 x Zes"_s,
                              u"  Numr:  00 x Zeven"_s,
                              kSeparator}));
        QCOMPARE(kSeparator.size(), 40);
    }

    void blocksRunFromLowToHighTotal()
    {
        // Ties and a total that joins two cards: Koningin and Page both hold 3, and Bekers
        // collects the king's 100 plus the 99 of Bekers 02.
        CardTally tally;
        tally.counts[RowOf(u"19) De Zon"_s)] = 31;
        tally.counts[RowOf(u"Munten 13 Vrouw"_s)] = 3;
        tally.counts[RowOf(u"Staven 11 Page"_s)] = 3;
        tally.counts[RowOf(u"Zwaard 12 Ridder"_s)] = 5;
        tally.counts[RowOf(u"Bekers 14 Heer"_s)] = 100;
        tally.counts[RowOf(u"Bekers 02"_s)] = 99;
        const QStringList lines = GroupSummaryLines(TotalsOf(tally));
        // Still the fixed number of lines, whatever the totals.
        QCOMPARE(lines.size(), kSummaryLineCount);
        // Within a block the lower total comes first, and equal totals stay alphabetical: Koningin
        // 03 before Page 03, with Koning 100 last.
        QCOMPARE(lines.mid(0, 8),
                 (QStringList{kSeparator, u"  Arca:  31 x Grote Arcana"_s, kSeparator,
                              u"  HofK:  03 x Koningin"_s, u"  HofK:  03 x Page"_s,
                              u"  HofK:  05 x Ridder"_s, u"  HofK:  100 x Koning"_s, kSeparator}));
        // Bekers reaches 199 = 100 + 99 and goes last, with its three digits unpadded.
        QCOMPARE(lines.mid(8, 4),
                 (QStringList{u"  Kleur:  03 x Munten"_s, u"  Kleur:  03 x Staven"_s,
                              u"  Kleur:  05 x Zwaarden"_s, u"  Kleur:  199 x Bekers"_s}));
        // Twee 99 moves behind the nine zero totals, which keep their alphabetical order.
        QCOMPARE(
            lines.mid(12),
            (QStringList{kSeparator, u"  Numr:  00 x Aas"_s, u"  Numr:  00 x Acht"_s,
                         u"  Numr:  00 x Drie"_s, u"  Numr:  00 x Negen"_s, u"  Numr:  00 x Tien"_s,
                         u"  Numr:  00 x Vier"_s, u"  Numr:  00 x Vijf"_s, u"  Numr:  00 x Zes"_s,
                         u"  Numr:  00 x Zeven"_s, u"  Numr:  99 x Twee"_s, kSeparator}));
    }
};

// No widgets are built here, so the test runs without a GUI.
QTEST_GUILESS_MAIN(TestGroupSummary)
#include "test_group_summary.moc"
