// Counting the cards of the history lines, the year filter, and the list's lines and order.

#include "analysis/analysis_lines.h"
#include "analysis/card_tally.h"
#include "analysis/year_filter.h"
#include "catalogue/card_texts.h"
#include "lists/text_list.h"

#include <QtTest>

using namespace morvelin;
using namespace Qt::StringLiterals;

namespace {

// Builds a history line as "date (comment) code". The default date "09.dec.26" has 26 at
// characters 8 and 9, the place the year filter reads.
QString Line(const QString &code, const QString &comment = QStringLiteral("..."),
             const QString &date = QStringLiteral("09.dec.26"))
{
    return QStringLiteral("%1 (%2) %3").arg(date, comment, code);
}

// The rows that counted anything, by their labels.
QMap<QString, int> Counted(const CardTally &tally)
{
    // Only rows with a non-zero count are kept, keyed by their label, so a comparison names just
    // the cards that were drawn. Rows run from 1 to kAnalysisRowCount.
    QMap<QString, int> counted;
    for (int row = 1; row <= kAnalysisRowCount; ++row) {
        if (tally.count(row) != 0)
            counted.insert(AnalysisCardLabels(row), tally.count(row));
    }
    return counted;
}

QMap<QString, int> Ones(const QStringList &labels)
{
    // Each label counts 1; a label given twice still gives one entry of 1.
    QMap<QString, int> ones;
    for (const QString &label : labels)
        ones.insert(label, 1);
    return ones;
}

int RowOf(const QString &name)
{
    // Returns 0 when no row carries the name, a row outside the 1..kAnalysisRowCount range that
    // Counted reads.
    for (int row = 1; row <= kAnalysisRowCount; ++row) {
        if (AnalysisCardNames(row) == name)
            return row;
    }
    return 0;
}

} // namespace

class TestCardTally : public QObject {
    Q_OBJECT

private slots:
    // Only the deck marker and numbers after the comment count. The same card counts once per
    // line. Card 79 or 00 cancels every card of the line. A damaged code counts nothing, even when
    // the comment holds a code that looks valid. An unknown deck digit is read as deck 0.
    void oneLineCountsTheCardsOfItsCode_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("cards");
        const QStringList magierTweeZon{u"01) De Magiër"_s, u"Staven 02"_s, u"19) De Zon"_s};
        QTest::addRow("Rider Waite")
            << Line(u"[0] 01 28 19"_s, u"De Magiër,Staven Twee,De Zon"_s) << magierTweeZon;
        QTest::addRow("Etteilla numbers them otherwise")
            << Line(u"[1] 01 28 19"_s, u"De Magiër,Staven Twee,De Zon"_s)
            << QStringList{u"05) De Hogepriester"_s, u"Staven 08"_s, u"16) De Toren"_s};
        QTest::addRow("the same card twice counts once")
            << Line(u"[0] 19 28 19"_s) << QStringList{u"Staven 02"_s, u"19) De Zon"_s};
        QTest::addRow("three times the same card")
            << Line(u"[2] 05 05 05"_s) << QStringList{u"05) De Hogepriester"_s};
        QTest::addRow("digits in the comment count nothing")
            << Line(u"[0] 01 28 19"_s, u"kamer 12 en 44"_s) << magierTweeZon;
        QTest::addRow("a marker in the comment is not the deck")
            << Line(u"[0] 01 28 19"_s, u"vraag [1] of [2]"_s) << magierTweeZon;
        QTest::addRow("a marker only in the comment")
            << Line(u"[2] 01 28 19"_s, u"zoals [0]"_s)
            << QStringList{u"01) De Magiër"_s, u"Staven 06"_s, u"19) De Zon"_s};
        QTest::addRow("older deck code opens as Rider Waite")
            << Line(u"[5] 01 28 19"_s) << magierTweeZon;
        QTest::addRow("card 79 makes a question without cards")
            << Line(u"[0] 01 79 19"_s) << QStringList{};
        QTest::addRow("card 00 likewise") << Line(u"[0] 00 28 19"_s) << QStringList{};
        QTest::addRow("a damaged code counts nothing")
            << Line(u"[0] 01 2x 19"_s, u"De Magiër [0] 01 28 19"_s) << QStringList{};
        QTest::addRow("a line without a code") << "zomaar een regel [0] 01 02 03." << QStringList{};
        QTest::addRow("an empty line") << "" << QStringList{};
    }
    void oneLineCountsTheCardsOfItsCode()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, cards);
        // A line counts as one question even when none of its cards count, as with card 79 or an
        // empty line.
        const CardTally tally = TallyCards({line});
        QCOMPARE(tally.questions, 1);
        QCOMPARE(Counted(tally), Ones(cards));
    }

    // The cards 01, 28 and 19 stand on other rows in each deck: the rows counted tell the
    // deck the line was counted in.
    void aLineCountsInTheDeckItsCodeOpensIn_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("deck");
        QTest::addRow("Rider Waite") << Line(u"[0] 01 28 19"_s) << 0;
        QTest::addRow("Etteilla, [0] in the comment") << Line(u"[1] 01 28 19"_s, u"[0]"_s) << 1;
        QTest::addRow("Thierens") << Line(u"[2] 01 28 19"_s) << 2;
        QTest::addRow("deck code 9") << Line(u"[9] 01 28 19"_s) << 0;
        // Card 99 is outside 1..78, so no deck applies and the expected list is empty.
        QTest::addRow("a card outside 1..78") << Line(u"[1] 01 28 99"_s) << -1;
        QTest::addRow("no code") << "09.dec.26 (Werk) [1]" << -1;
    }
    void aLineCountsInTheDeckItsCodeOpensIn()
    {
        QFETCH(QString, line);
        QFETCH(int, deck);
        QStringList cards;
        if (deck >= 0) {
            // The expected labels come from looking up each of 01, 28 and 19 in that deck and
            // finding the row of the resulting name.
            for (const int card : {1, 28, 19})
                cards << AnalysisCardLabels(RowOf(CardName(DeckId(deck), CardNo(card))));
        }
        QCOMPARE(Counted(TallyCards({line})), Ones(cards));
    }

    // Every card of every deck is counted on the row of its own name, so a card drawn from
    // different decks adds up on one line of the list.
    void everyCardCountsOnTheRowOfItsName()
    {
        // For every deck and card, a line with that number three times must count exactly once, on
        // the row of its name. CardSearchText for that deck and row must give a blank followed by
        // the card's number.
        for (const DeckId deck : kDecks) {
            for (const CardNo card : kAllCards) {
                // Pads to two digits, so card 5 becomes "05".
                const QString number =
                    QStringLiteral("%1").arg(card.number(), 2, 10, QLatin1Char('0'));
                const CardTally tally = TallyCards(
                    {Line(QStringLiteral("[%1] %2 %2 %2").arg(DeckIndex(deck)).arg(number))});
                const int row = RowOf(CardName(deck, card));
                QCOMPARE(Counted(tally), (QMap<QString, int>{{AnalysisCardLabels(row), 1}}));
                QCOMPARE(CardSearchText(deck, row), u' ' + number);
            }
        }
    }

    // These two cards have different numbers in each deck. In deck 0, 08 is De Kracht and 11
    // Gerechtigheid. In deck 1, 11 and 09. In deck 2, 11 and 08. The first three lines each count
    // both cards once. The fourth, deck 1's 08, counts neither, so each ends at 3.
    void krachtAndGerechtigheidAcrossDecks()
    {
        const int kracht = RowOf(u"De Kracht"_s);
        const int gerechtigheid = RowOf(u"Gerechtigheid"_s);
        QCOMPARE(AnalysisCardLabels(kracht), u"11) De Kracht"_s);
        QCOMPARE(AnalysisCardLabels(gerechtigheid), u"08) Gerechtigheid"_s);
        QCOMPARE(CardSearchText(DeckId::RiderWaite, kracht), u" 08"_s);
        QCOMPARE(CardSearchText(DeckId::Etteilla, kracht), u" 11"_s);
        QCOMPARE(CardSearchText(DeckId::Thierens, kracht), u" 11"_s);
        QCOMPARE(CardSearchText(DeckId::RiderWaite, gerechtigheid), u" 11"_s);
        QCOMPARE(CardSearchText(DeckId::Etteilla, gerechtigheid), u" 09"_s);
        QCOMPARE(CardSearchText(DeckId::Thierens, gerechtigheid), u" 08"_s);
        const CardTally tally = TallyCards({Line(u"[0] 08 11 78"_s), Line(u"[1] 11 09 78"_s),
                                            Line(u"[2] 11 08 78"_s), Line(u"[1] 08 40 50"_s)});
        QCOMPARE(tally.count(kracht), 3);
        QCOMPARE(tally.count(gerechtigheid), 3);
    }

    // The year is compared with the line's characters 8 and 9, or with fewer when the line is
    // shorter. "01.juni.26" has ".2" there, "12345676" has "6", and "1234567" has nothing. 26
    // matches the 09.dec and 31.dec lines, which draw De Magiër once between them. 25 matches a
    // deck [1] line, whose 01 is not De Magiër.
    void yearFilterReadsCharacters8And9_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("magier");
        QTest::addRow("26") << "26" << 2 << 1;
        QTest::addRow("25") << "25" << 1 << 0;
        QTest::addRow("a four-letter month has no year there") << ".2" << 1 << 1;
        QTest::addRow("an eight-character line") << "6" << 1 << 0;
        QTest::addRow("a seven-character line") << "" << 1 << 0;
        QTest::addRow("letters match nothing") << "ab" << 0 << 0;
    }
    void yearFilterReadsCharacters8And9()
    {
        QFETCH(QString, year);
        QFETCH(int, questions);
        QFETCH(int, magier);
        const QStringList lines{
            Line(u"[0] 01 02 03"_s),
            Line(u"[1] 01 02 03"_s, u"..."_s, u"01.jan.25"_s),
            Line(u"[0] 04 05 06"_s, u"..."_s, u"31.dec.26"_s),
            Line(u"[0] 01 02 03"_s, u"..."_s, u"01.juni.26"_s),
            u"1234567"_s,
            u"12345676"_s,
        };
        const CardTally tally = TallyCards(lines, QStringView(year));
        QCOMPARE(tally.questions, questions);
        QCOMPARE(tally.count(1), magier);
        // Over all years every line is a question, whatever its date.
        QCOMPARE(TallyCards(lines).questions, lines.size());
        QCOMPARE(TallyCards(lines).count(1), 2);
    }

    // With no lines, the count list still gives all 78 cards, each at 00.
    void emptyHistoryGivesZeroCounts()
    {
        const CardTally tally = TallyCards({});
        QCOMPARE(tally.questions, 0);
        const QStringList lines = CardListLines(tally, AnalysisMode::ByCount);
        QCOMPARE(lines.size(), 78);
        for (const QString &line : lines)
            QVERIFY2(line.startsWith(u"00 x "_s), qPrintable(line));
    }

    // Counts under 10 get a leading zero. From 100 up, the number is shown as it is.
    void countText_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        for (const auto &[count, text] : {std::pair{0, u"00"_s},
                                          {9, u"09"_s},
                                          {10, u"10"_s},
                                          {99, u"99"_s},
                                          {100, u"100"_s},
                                          {101, u"101"_s}})
            QTest::addRow("%d", count) << count << QString(text);
    }
    void countText()
    {
        QFETCH(int, count);
        QFETCH(QString, text);
        QCOMPARE(CountText(count), text);
        QCOMPARE(CountLine(count, u"19) De Zon"_s), text + u" x 19) De Zon"_s);
        QCOMPARE(NameLine(count, u"19) De Zon"_s), u"19) De Zon x "_s + text);
    }

    void countLinesRunFromLowToHighByNumber()
    {
        CardTally tally;
        tally.counts[RowOf(u"De Magiër"_s)] = 9;
        tally.counts[RowOf(u"Bekers Aas"_s)] = 10;
        tally.counts[RowOf(u"Munten Twee"_s)] = 99;
        tally.counts[RowOf(u"De Zon"_s)] = 100;
        tally.counts[RowOf(u"De Ster"_s)] = 101;
        const QStringList lines = CardListLines(tally, AnalysisMode::ByCount);
        QCOMPARE(lines.size(), 78);
        QCOMPARE(lines.mid(73),
                 (QStringList{u"09 x 01) De Magiër"_s, u"10 x Bekers 01 Aas"_s, u"99 x Munten 02"_s,
                              u"100 x 19) De Zon"_s, u"101 x 17) De Ster"_s}));
        // Equal counts in label order: the major arcana by number, then the suits.
        QCOMPARE(lines.mid(0, 3), (QStringList{u"00 x 00) De Dwaas"_s, u"00 x 02) Hogepriesteres"_s,
                                               u"00 x 03) De Keizerin"_s}));
        // Three major arcana were drawn, so 19 undrawn ones fill indexes 0 to 18, ending with 21)
        // De Wereld. Bekers 01 Aas was drawn, so the suits start at Bekers 02.
        QCOMPARE(lines.mid(18, 4), (QStringList{u"00 x 21) De Wereld"_s, u"00 x Bekers 02"_s,
                                                u"00 x Bekers 03"_s, u"00 x Bekers 04"_s}));
        // Index 72 is the last line at 00, the last suit card.
        QCOMPARE(lines.at(72), u"00 x Zwaard 14 Heer"_s);

        // Major arcana mode keeps only the 22 major arcana, in the same count order; the three
        // drawn ones come last.
        const QStringList major = CardListLines(tally, AnalysisMode::MajorArcana);
        QCOMPARE(major.size(), 22);
        QCOMPARE(major.first(), u"00 x 00) De Dwaas"_s);
        QCOMPARE(major.mid(19), (QStringList{u"09 x 01) De Magiër"_s, u"100 x 19) De Zon"_s,
                                             u"101 x 17) De Ster"_s}));
    }

    // Name mode lists 00) De Dwaas, the labels of rows 1 to 21, then four suits of 14 cards each:
    // 78 lines in fixed order. Only De Zon carries its count.
    void nameLinesRunThroughTheMajorArcanaThenTheSuits()
    {
        CardTally tally;
        tally.counts[RowOf(u"De Zon"_s)] = 100;
        QStringList labels{u"00) De Dwaas"_s};
        for (int row = 1; row <= 21; ++row)
            labels << AnalysisCardLabels(row);
        for (const QString &suit : {u"Bekers"_s, u"Munten"_s, u"Staven"_s, u"Zwaard"_s}) {
            labels << suit + u" 01 Aas"_s;
            for (int pip = 2; pip <= 10; ++pip)
                labels << suit + QStringLiteral(" %1").arg(pip, 2, 10, QLatin1Char('0'));
            labels << suit + u" 11 Page"_s << suit + u" 12 Ridder"_s << suit + u" 13 Vrouw"_s
                   << suit + u" 14 Heer"_s;
        }
        QStringList expected;
        for (const QString &label : labels)
            expected << label + (label == u"19) De Zon"_s ? u" x 100"_s : u" x 00"_s);
        QCOMPARE(CardListLines(tally, AnalysisMode::ByName), expected);
    }

    // Numbers compare by value, and a blank or ")" sorts before a digit, which sorts before a
    // letter. Case is ignored, and a shorter text comes before a longer one it begins. In summary
    // lines the group label decides before the count does, so "Kleur" at 99 precedes "Numr" at 00.
    void listOrder_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addRow("99 before 100") << "99 x Bekers 02"
                                       << "100 x 01) De Magiër";
        QTest::addRow("11 before 100") << "11 x Zwaard 10"
                                       << "100 x Bekers 02";
        QTest::addRow("09 before 10") << "  HofK:  09 x Page"
                                      << "  HofK:  10 x Koning";
        QTest::addRow("digits before letters") << "07 x 21) De Wereld"
                                               << "07 x Bekers 01 Aas";
        QTest::addRow("blank before digits") << "Bekers 1"
                                             << "Bekers1";
        QTest::addRow(") before digits") << "a) x"
                                         << "a0 x";
        QTest::addRow("case ignored") << "  Numr:  00 x aas"
                                      << "  Numr:  00 x Acht";
        QTest::addRow("shorter first") << "  HofK:  00 x Koning"
                                       << "  HofK:  00 x Koningin";
        QTest::addRow("blocks by prefix") << "  Kleur:  99 x Zwaarden"
                                          << "  Numr:  00 x Aas";
    }
    // Each pair must order one way only, and no line may be less than itself.
    void listOrder()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QVERIFY(ListOrderLess(first, second));
        QVERIFY(!ListOrderLess(second, first));
        QVERIFY(!ListOrderLess(first, first));
    }

    // Each line is followed by CRLF. An empty list gives an empty text.
    void clipboardTextEndsEveryLineWithCrLf()
    {
        QCOMPARE(JoinLinesCrLf({u"00 x Bekers 02"_s, u"01 x 19) De Zon"_s}),
                 u"00 x Bekers 02\r\n01 x 19) De Zon\r\n"_s);
        QCOMPARE(JoinLinesCrLf({}), u""_s);
    }

    void promptedYear_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("year");
        QTest::addRow("2026") << "2026"
                              << "26";
        QTest::addRow("26") << "26"
                            << "26";
        QTest::addRow("one digit") << "7"
                                   << "7";
        QTest::addRow("letters") << "twintig"
                                 << "ig";
    }
    // PromptedYear keeps the last two characters, or the only one when a single character is
    // typed.
    void promptedYear()
    {
        QFETCH(QString, typed);
        QFETCH(QString, year);
        QCOMPARE(PromptedYear(typed), year);
    }

    // Steps wrap between 00 and 99 and always give two digits, so "7" stepped on gives "08".
    // Letters, a sign and the no-year caption give no year, which value_or turns into an empty
    // string here.
    void stepYear_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("stepped");
        QTest::addRow("26 back") << "26" << -1 << "25";
        QTest::addRow("26 on") << "26" << +1 << "27";
        QTest::addRow("10 back keeps two digits") << "10" << -1 << "09";
        QTest::addRow("00 back wraps") << "00" << -1 << "99";
        QTest::addRow("99 on wraps") << "99" << +1 << "00";
        QTest::addRow("one digit") << "7" << +1 << "08";
        QTest::addRow("letters") << "ig" << -1 << QString();
        QTest::addRow("a sign") << "-1" << +1 << QString();
        QTest::addRow("no year") << "Filter Jaar" << +1 << QString();
    }
    void stepYear()
    {
        QFETCH(QString, shown);
        QFETCH(int, step);
        QFETCH(QString, stepped);
        QCOMPARE(StepYear(shown, step).value_or(QString()), stepped);
    }
};

// Runs the tests without a GUI; only the counting and text functions are exercised here.
QTEST_GUILESS_MAIN(TestCardTally)
#include "test_card_tally.moc"
