/*
 * Tests the spread count: wrapping a sum into a card number, the quintessence text, and worked
 * spreads in which three chosen cards give seven derived ones, an old magic card, a value total, a
 * new and a final magic card, and the texts of the count lines. MakeSpread builds each spread the
 * way the main window does, and Derived reads back the derived slots for comparison. Each `_data`
 * slot adds named rows, and its test slot with the same name fetches them with QFETCH.
 */
#include "catalogue/spread_count.h"

#include <QtTest>

using namespace morvelin;

namespace {

struct Spread {
    SpreadCards cards;
    SpreadValues values;
};

// A spread as the main window holds it: three chosen cards, seven derived, each with its value.
Spread MakeSpread(DeckId deck, int c1, int c2, int c3)
{
    // Only slots 1 to 3 are set by hand; every other slot comes from DeriveSpreadCards, so a test
    // controls a spread through its three chosen cards alone.
    Spread spread;
    spread.cards[1] = CardNo(c1);
    spread.cards[2] = CardNo(c2);
    spread.cards[3] = CardNo(c3);
    const auto derived = DeriveSpreadCards(spread.cards[1], spread.cards[2], spread.cards[3]);
    std::copy(derived.begin(), derived.end(), spread.cards.begin() + 3);
    // Values are looked up per deck, so the same cards give other values under another DeckId, as
    // the Etteilla row shows.
    for (int slot = 1; slot <= kSlotCount; ++slot)
        spread.values[slot] = ListValue(deck, spread.cards[slot]);
    return spread;
}

// Returns the seven cards in slots 4 to kSlotCount, in slot order, to match each row's `derived`
// list.
QList<int> Derived(const Spread &spread)
{
    QList<int> derived;
    for (int slot = 4; slot <= kSlotCount; ++slot)
        derived << spread.cards[slot].number();
    return derived;
}

} // namespace

class TestSpreadCount : public QObject {
    Q_OBJECT

private slots:
    // Sums fold into 1..78. A multiple of 78, including 0, gives 78 and never 0; for example 156
    // gives 78 and 157 gives 1.
    void wrapCardNo_data()
    {
        QTest::addColumn<int>("sum");
        QTest::addColumn<int>("card");
        QTest::addRow("1 stays") << 1 << 1;
        QTest::addRow("78 stays") << 78 << 78;
        QTest::addRow("79 wraps to 1") << 79 << 1;
        QTest::addRow("156 is 78") << 156 << 78;
        QTest::addRow("157 wraps to 1") << 157 << 1;
        QTest::addRow("234 is 78") << 234 << 78;
        QTest::addRow("0 is 78") << 0 << 78;
    }
    void wrapCardNo()
    {
        QFETCH(int, sum);
        QFETCH(int, card);
        QCOMPARE(WrapCardNo(sum).number(), card);
    }

    // Totals up to 22 appear bare. From 23 upwards the text adds one digit sum and stops there, so
    // 99 gives "99 = 18" and not 9, and 199 gives "199 = 19".
    void quintessenceText_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("text");
        QTest::addRow("0") << 0 << "0";
        QTest::addRow("22 has no digit sum") << 22 << "22";
        QTest::addRow("23") << 23 << "23 = 5";
        QTest::addRow("99 is not reduced twice") << 99 << "99 = 18";
        QTest::addRow("100") << 100 << "100 = 1";
        QTest::addRow("108") << 108 << "108 = 9";
        QTest::addRow("199 keeps 19") << 199 << "199 = 19";
        QTest::addRow("220 highest total") << 220 << "220 = 4";
    }
    void quintessenceText()
    {
        QFETCH(int, total);
        QFETCH(QString, text);
        QCOMPARE(QuintessenceText(total), text);
    }

    // The worked examples: chosen cards, the pyramid, both counts and the three line texts.
    void workedExamples_data()
    {
        QTest::addColumn<int>("deck");
        QTest::addColumn<QList<int>>("chosen");
        QTest::addColumn<bool>("triangle");
        QTest::addColumn<QList<int>>("derived");
        QTest::addColumn<int>("oldCard");
        QTest::addColumn<QString>("oldLine");
        QTest::addColumn<int>("valueTotal");
        QTest::addColumn<QString>("quintLine");
        QTest::addColumn<QString>("newLine");
        QTest::addColumn<int>("newCard");
        QTest::addColumn<int>("magicCard");

        // With the same cards, the triangle flag changes the old magic card from 73 to 22. In the
        // other rows the new card is the value total wrapped: 82 gives 4 and 108 gives 30.
        QTest::addRow("first three majors")
            << 0 << QList<int>{1, 2, 3} << false << QList<int>{6, 3, 5, 9, 8, 14, 22} << 73
            << "Oud MC: Munten Vijf" << 73 << "Quintessence: 73 = 10"
            << "Nieuw MC: Munten Vijf" << 73 << 73;
        QTest::addRow("first three majors, triangle")
            << 0 << QList<int>{1, 2, 3} << true << QList<int>{6, 3, 5, 9, 8, 14, 22} << 22
            << "Oud MC: De Dwaas" << 22 << "Quintessence: 22"
            << "Nieuw MC: De Dwaas" << 22 << 22;
        QTest::addRow("wrapped sums")
            << 0 << QList<int>{22, 50, 78} << false << QList<int>{72, 72, 50, 72, 44, 44, 10} << 46
            << "Oud MC: Bekers Zes" << 82 << "Quintessence: 82 = 10"
            << "Nieuw MC: De Heerser" << 4 << 4;
        QTest::addRow("three-digit total")
            << 0 << QList<int>{1, 10, 78} << false << QList<int>{11, 11, 10, 11, 21, 21, 42} << 60
            << "Oud MC: Zwaard Zes" << 108 << "Quintessence: 108 = 9"
            << "Nieuw MC: Staven Vier" << 30 << 30;
        // A value total of 0 wraps to card 78, and the quintessence line then shows a bare "0".
        QTest::addRow("court cards only")
            << 0 << QList<int>{39, 26, 39} << false << QList<int>{26, 65, 65, 65, 52, 52, 26} << 65
            << "Oud MC: Munten Heer" << 0 << "Quintessence: 0"
            << "Nieuw MC: Munten Tien" << 78 << 78;
        // Under deck 1 the row expects no new magic-card line, and magicCard 73 equals the old
        // card rather than the new card 51.
        QTest::addRow("Etteilla takes the old count")
            << 1 << QList<int>{1, 2, 3} << false << QList<int>{6, 3, 5, 9, 8, 14, 22} << 73
            << "Oud MC: Munten Vijf" << 51 << "Quintessence: 51 = 6" << QString() << 51 << 73;
    }
    void workedExamples()
    {
        QFETCH(int, deck);
        QFETCH(QList<int>, chosen);
        QFETCH(bool, triangle);
        QFETCH(QList<int>, derived);
        QFETCH(int, oldCard);
        QFETCH(QString, oldLine);
        QFETCH(int, valueTotal);
        QFETCH(QString, quintLine);
        QFETCH(QString, newLine);
        QFETCH(int, newCard);
        QFETCH(int, magicCard);

        const Spread spread = MakeSpread(DeckId(deck), chosen[0], chosen[1], chosen[2]);
        QCOMPARE(Derived(spread), derived);
        QCOMPARE(OldMagicCard(spread.cards, triangle).number(), oldCard);

        const SpreadCount count = CountSpread(DeckId(deck), spread.cards, spread.values, triangle);
        QCOMPARE(count.valueTotal, valueTotal);
        QCOMPARE(count.newMagicCard.number(), newCard);
        QCOMPARE(count.magicCard.number(), magicCard);

        const CountLineTexts lines = ComposeCountLines(DeckId(deck), count);
        QCOMPARE(lines.oldMagicCard, oldLine);
        QCOMPARE(lines.quintessence, quintLine);
        // A null `newLine` in a row means the new magic-card line must be absent. Otherwise that
        // line must be present and match the text.
        QCOMPARE(lines.newMagicCard.has_value(), !newLine.isNull());
        if (!newLine.isNull())
            QCOMPARE(*lines.newMagicCard, newLine);
    }

    // With the triangle flag only six slots count (1, 2, 3, 5, 6, 8); without it all ten do.
    void countedSlots()
    {
        QCOMPARE(QList<int>(CountedSlots(true).begin(), CountedSlots(true).end()),
                 (QList<int>{1, 2, 3, 5, 6, 8}));
        QCOMPARE(CountedSlots(false).size(), std::size_t(10));
    }

    // The same card in several choosers is counted each time it stands there.
    void repeatedCardCountsTwice()
    {
        // Three cards of 5 derive 15 into slot 4. The triangle total adds 5 once for each of slots
        // 1 to 3, so a repeated card is not merged.
        const Spread spread = MakeSpread(DeckId::RiderWaite, 5, 5, 5);
        QCOMPARE(spread.cards[4].number(), 15);
        QCOMPARE(ValueTotal(spread.values, true), 5 + 5 + 5 + 10 + 10 + 20);
    }
};

QTEST_GUILESS_MAIN(TestSpreadCount)
#include "test_spread_count.moc"
