/*
 * Checks the card catalogue of three decks against expectations written out separately: names,
 * list values, lookup by name, each deck's card order, the numbered display lists and picture ids.
 * Helpers in the anonymous namespace derive values by rule (ValueByRule) and rebuild minor-card
 * orders (Minors), so the table is checked against a second derivation and not against itself.
 * Data rows carry the deck as an int, 0 for Rider Waite, 1 for Etteilla and 2 for Thierens, which
 * the test slots cast to DeckId. The common name is what carries a card between decks: CardName in
 * one deck fed to FindCardByName in another gives that card's position there.
 */
#include "catalogue/card_catalogue.h"

#include <QtTest>

#include <algorithm>

using namespace morvelin;
using namespace Qt::StringLiterals;

namespace {

// Suit words that mark a name as a minor card in ValueByRule; every deck uses these four words,
// though not in the same order.
const QStringList kSuits = {u"Staven"_s, u"Bekers"_s, u"Zwaard"_s, u"Munten"_s};
// Pip ranks in rising order, so index plus one is the pip's value: "Aas" gives 1 and "Tien" gives
// 10.
const QStringList kPipRanks = {u"Aas"_s, u"Twee"_s,  u"Drie"_s, u"Vier"_s,  u"Vijf"_s,
                               u"Zes"_s, u"Zeven"_s, u"Acht"_s, u"Negen"_s, u"Tien"_s};
// Court ranks in the order Rider Waite and Etteilla use; Thierens's court order is written out in
// deckOrders_data instead.
const QStringList kCourtRanks = {u"Heer"_s, u"Vrouw"_s, u"Ridder"_s, u"Page"_s};

// The list value recomputed from a card's name and number, independent of the table.
int ValueByRule(const QString &name, CardNo card)
{
    // "Staven Heer" splits into two words; "De Dwaas" also has two words, but "De" is not a suit,
    // so it falls through to the major-card rule, and three-word names such as "Rad v Fortuin"
    // fail the size test.
    const QStringList words = name.split(QLatin1Char(' '));
    if (words.size() == 2 && kSuits.contains(words[0])) {
        // Court cards are worth 0 whatever their position in the deck.
        if (kCourtRanks.contains(words[1]))
            return 0;
        // "Munten Tien" gives index 9 and value 10; a rank not in the list gives indexOf -1 and so
        // 0, the same as a court card.
        return int(kPipRanks.indexOf(words[1])) + 1;
    }
    // The Fool is worth 22 in every deck, even at Etteilla's position 78; any other major card is
    // worth its own number, so Etteilla 15 "De Magiër" is worth 15.
    return name == QLatin1String("De Dwaas") ? 22 : card.number();
}

// The minor cards of a deck: each suit in turn, its ranks in the deck's order.
QStringList Minors(const QStringList &suits, const QStringList &ranks)
{
    // Builds suit-major order: with 4 suits of 14 ranks the result holds 56 names, all of the
    // first suit before any of the second.
    QStringList names;
    for (const QString &suit : suits) {
        for (const QString &rank : ranks)
            names << suit + QLatin1Char(' ') + rank;
    }
    return names;
}

// Lists the names in kAllCards order; deckOrders and the rows below compare this position by
// position with orders written from card 1, so index i holds card i + 1.
QStringList NamesOf(DeckId deck)
{
    QStringList names;
    for (const CardNo card : kAllCards)
        names << CardName(deck, card);
    return names;
}

} // namespace

class TestCardCatalogue : public QObject {
    Q_OBJECT

private slots:
    // Rows that pin positions which differ between decks: Rider Waite has De Kracht at 8 and
    // Gerechtigheid at 11, Thierens the other way round, and the value follows the position.
    void namesAndValues_data()
    {
        QTest::addColumn<int>("deck");
        QTest::addColumn<int>("card");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("value");
        QTest::addRow("RWS 8 is De Kracht") << 0 << 8 << "De Kracht" << 8;
        QTest::addRow("RWS 11 is Gerechtigheid") << 0 << 11 << "Gerechtigheid" << 11;
        QTest::addRow("Thierens 8 is Gerechtigheid") << 2 << 8 << "Gerechtigheid" << 8;
        QTest::addRow("Thierens 11 is De Kracht") << 2 << 11 << "De Kracht" << 11;
        QTest::addRow("RWS Fool") << 0 << 22 << "De Dwaas" << 22;
        // Etteilla puts the Fool last, at 78, yet its value stays 22.
        QTest::addRow("Etteilla Fool") << 1 << 78 << "De Dwaas" << 22;
        QTest::addRow("Thierens Fool") << 2 << 22 << "De Dwaas" << 22;
        QTest::addRow("Etteilla 1 is De Hogepriester") << 1 << 1 << "De Hogepriester" << 1;
        QTest::addRow("Etteilla 15 is De Magiër") << 1 << 15 << "De Magiër" << 15;
        // Court rows: Rider Waite's first court is 23, after its 22 majors; Etteilla's courts
        // start at 22, after 21 majors, so its Page is 25.
        QTest::addRow("RWS court") << 0 << 23 << "Staven Heer" << 0;
        QTest::addRow("Etteilla court") << 1 << 25 << "Staven Page" << 0;
        QTest::addRow("Thierens court") << 2 << 78 << "Zwaard Ridder" << 0;
        QTest::addRow("RWS last") << 0 << 78 << "Munten Tien" << 10;
        QTest::addRow("Etteilla pip") << 1 << 26 << "Staven Tien" << 10;
        QTest::addRow("Thierens pip") << 2 << 37 << "Munten Aas" << 1;
    }
    void namesAndValues()
    {
        QFETCH(int, deck);
        QFETCH(int, card);
        QFETCH(QString, name);
        QFETCH(int, value);
        QCOMPARE(CardName(DeckId(deck), CardNo(card)), name);
        QCOMPARE(ListValue(DeckId(deck), CardNo(card)), value);
        // Name to number must give back the same card, which also means each name stands on one
        // card only within a deck.
        QCOMPARE(FindCardByName(DeckId(deck), name).number(), card);
    }

    // A default CardNo has value 0 in every deck rather than any card's value.
    void noCardHasNoValue()
    {
        for (const DeckId deck : kDecks)
            QCOMPARE(ListValue(deck, CardNo()), 0);
    }

    // Each deck's names are a permutation of the same 78 distinct names.
    void decksHoldTheSameNames()
    {
        QStringList reference = NamesOf(DeckId::RiderWaite);
        reference.sort();
        // removeDuplicates returns how many entries it dropped, so 0 together with size 78 means
        // 78 distinct names.
        QCOMPARE(reference.removeDuplicates(), 0);
        QCOMPARE(reference.size(), 78);
        // Sorted and equal to the reference, each other deck holds the same names in some other
        // order.
        for (DeckId deck : {DeckId::Etteilla, DeckId::Thierens}) {
            QStringList names = NamesOf(deck);
            names.sort();
            QCOMPARE(names, reference);
        }
    }

    void valuesFollowTheRule()
    {
        for (const DeckId deck : kDecks) {
            for (const CardNo card : kAllCards) {
                const QString name = CardName(deck, card);
                // Every card of every deck is checked; a failure names the deck index, the card
                // number and its name.
                QVERIFY2(ListValue(deck, card) == ValueByRule(name, card),
                         qPrintable(QStringLiteral("deck %1 card %2 %3")
                                        .arg(DeckIndex(deck))
                                        .arg(card.number())
                                        .arg(name)));
            }
        }
    }

    // Each deck's order rebuilt on its own: the major arcana written out, the minor cards
    // from the deck's suit and rank order. A swap of two cards, even of equal value, shows.
    void deckOrders_data()
    {
        QTest::addColumn<int>("deck");
        QTest::addColumn<QStringList>("order");
        const QStringList rwsMajors = {
            u"De Magiër"_s,       u"Hogepriesteres"_s, u"De Keizerin"_s,   u"De Heerser"_s,
            u"De Hogepriester"_s, u"De Geliefden"_s,   u"De Zegewagen"_s,  u"De Kracht"_s,
            u"De Kluizenaar"_s,   u"Rad v Fortuin"_s,  u"Gerechtigheid"_s, u"De Gehangene"_s,
            u"De Dood"_s,         u"Gematigdheid"_s,   u"De Duivel"_s,     u"De Toren"_s,
            u"De Ster"_s,         u"De Maan"_s,        u"De Zon"_s,        u"Het Oordeel"_s,
            u"De Wereld"_s,       u"De Dwaas"_s};
        const QStringList etteillaMajors = {
            u"De Hogepriester"_s, u"De Zon"_s,        u"De Maan"_s,    u"De Ster"_s,
            u"De Wereld"_s,       u"De Keizerin"_s,   u"De Heerser"_s, u"Hogepriesteres"_s,
            u"Gerechtigheid"_s,   u"Gematigdheid"_s,  u"De Kracht"_s,  u"De Gehangene"_s,
            u"De Geliefden"_s,    u"De Duivel"_s,     u"De Magiër"_s,  u"Het Oordeel"_s,
            u"De Dood"_s,         u"De Kluizenaar"_s, u"De Toren"_s,   u"Rad v Fortuin"_s,
            u"De Zegewagen"_s};
        const QStringList thierensMajors = {
            u"De Magiër"_s,       u"Hogepriesteres"_s, u"De Keizerin"_s,  u"De Heerser"_s,
            u"De Hogepriester"_s, u"De Geliefden"_s,   u"De Zegewagen"_s, u"Gerechtigheid"_s,
            u"De Kluizenaar"_s,   u"Rad v Fortuin"_s,  u"De Kracht"_s,    u"De Gehangene"_s,
            u"De Dood"_s,         u"Het Oordeel"_s,    u"De Duivel"_s,    u"De Maan"_s,
            u"De Ster"_s,         u"Gematigdheid"_s,   u"De Zon"_s,       u"De Toren"_s,
            u"De Wereld"_s,       u"De Dwaas"_s};
        // Etteilla runs its pips from Tien down to Aas after the courts: Staven Heer is 22, Page
        // 25, Tien 26.
        QStringList pipsDown = kPipRanks;
        std::reverse(pipsDown.begin(), pipsDown.end());

        // 22 majors with the Fool last, then 56 minors with courts before pips: Staven Heer 23 and
        // Munten Tien 78.
        QTest::addRow("Rider Waite")
            << 0
            << rwsMajors
                   + Minors({u"Staven"_s, u"Bekers"_s, u"Zwaard"_s, u"Munten"_s},
                            kCourtRanks + kPipRanks);
        // 21 majors, 56 minors and the Fool appended: 21 + 56 + 1 = 78.
        QTest::addRow("Etteilla") << 1
                                  << etteillaMajors
                                         + Minors(
                                             {u"Staven"_s, u"Bekers"_s, u"Zwaard"_s, u"Munten"_s},
                                             kCourtRanks + pipsDown)
                                         + QStringList{u"De Dwaas"_s};
        // Suit order Staven, Munten, Bekers, Zwaard, with pips first and then Heer, Vrouw, Page,
        // Ridder: Staven Heer is 22 + 10 + 1 = 33, Munten Aas 22 + 14 + 1 = 37.
        QTest::addRow("Thierens")
            << 2
            << thierensMajors
                   + Minors({u"Staven"_s, u"Munten"_s, u"Bekers"_s, u"Zwaard"_s},
                            kPipRanks + QStringList{u"Heer"_s, u"Vrouw"_s, u"Page"_s, u"Ridder"_s});
    }
    void deckOrders()
    {
        QFETCH(int, deck);
        QFETCH(QStringList, order);
        // Guards the hand-written rows: a list one name short or long fails here before the order
        // comparison.
        QCOMPARE(order.size(), 78);
        QCOMPARE(NamesOf(DeckId(deck)), order);
    }

    // Every item is its two-digit number, ") " and the common name, except the deck's own titles.
    void numberedLists()
    {
        // Indexed by DeckIndex and keyed by two-digit card number; Rider Waite has no titles of
        // its own, Etteilla 18 and Thierens 7.
        const QMap<QString, QString> ownTitles[kDeckCount] = {
            {},
            {{u"01"_s, u"Chaos"_s},
             {u"02"_s, u"Het Licht"_s},
             {u"03"_s, u"De Planten"_s},
             {u"04"_s, u"De Hemel"_s},
             {u"05"_s, u"Mens+Dieren"_s},
             {u"06"_s, u"De Sterren"_s},
             {u"07"_s, u"Vogels+Vissen"_s},
             {u"08"_s, u"Rust"_s},
             {u"09"_s, u"Rechtspraak"_s},
             {u"11"_s, u"Machthebber"_s},
             {u"12"_s, u"Voorzichtigheid"_s},
             {u"13"_s, u"Hogepriester"_s},
             {u"15"_s, u"Valse Waarzegger"_s},
             {u"16"_s, u"Laatste oordeel"_s},
             {u"18"_s, u"De Monnik"_s},
             {u"19"_s, u"Verwoeste Tempel"_s},
             {u"20"_s, u"Rad v. Fortuin"_s},
             {u"21"_s, u"De Dwingeland"_s}},
            {{u"02"_s, u"Hoge Priesteres"_s},
             {u"04"_s, u"De Keizer"_s},
             {u"05"_s, u"De Hierophant"_s},
             {u"06"_s, u"De Liefde"_s},
             {u"07"_s, u"De Wagen"_s},
             {u"09"_s, u"De Pelgrim"_s},
             {u"18"_s, u"Matiging"_s}},
        };
        for (const DeckId deck : kDecks) {
            const QStringList &items = NumberedCardList(deck);
            QCOMPARE(items.size(), 78);
            for (const CardNo card : kAllCards) {
                // Zero-padded to two digits, so card 1 gives "01" and card 78 "78".
                const QString number =
                    QStringLiteral("%1").arg(card.number(), 2, 10, QLatin1Char('0'));
                const QString title =
                    ownTitles[DeckIndex(deck)].value(number, CardName(deck, card));
                // Item i of the list belongs to card i + 1.
                QCOMPARE(items[card.number() - 1], number + QStringLiteral(") ") + title);
            }
        }
        // Spot checks against literal strings, so a shared mistake in the loop above and in the
        // catalogue still shows.
        QCOMPARE(NumberedCardList(DeckId::RiderWaite).first(), u"01) De Magiër"_s);
        QCOMPARE(NumberedCardList(DeckId::RiderWaite).last(), u"78) Munten Tien"_s);
        QCOMPARE(NumberedCardList(DeckId::Etteilla)[9], u"10) Gematigdheid"_s);
        QCOMPARE(NumberedCardList(DeckId::Etteilla).last(), u"78) De Dwaas"_s);
        QCOMPARE(NumberedCardList(DeckId::Thierens)[13], u"14) Het Oordeel"_s);
    }

    void listsAreBuiltOnce()
    {
        // Two calls return the same address, so the list is built once and kept, not rebuilt per
        // call.
        QCOMPARE(&NumberedCardList(DeckId::Etteilla), &NumberedCardList(DeckId::Etteilla));
    }

    // The titles differ, the common name does not: only the name carries a card between decks.
    void wheelOfFortuneTitles()
    {
        QCOMPARE(NumberedCardList(DeckId::RiderWaite)[9], u"10) Rad v Fortuin"_s);
        QCOMPARE(NumberedCardList(DeckId::Thierens)[9], u"10) Rad v Fortuin"_s);
        // Etteilla's own title for 20 differs from the common name only by a dot.
        QCOMPARE(NumberedCardList(DeckId::Etteilla)[19], u"20) Rad v. Fortuin"_s);
        for (const DeckId deck : kDecks)
            QVERIFY(FindCardByName(deck, u"Rad v Fortuin").number() > 0);
        // Lookup works on the common name only: the deck's own title finds no card.
        QCOMPARE(FindCardByName(DeckId::Etteilla, u"Rad v. Fortuin").number(), 0);
    }

    void deckSwitchByName_data()
    {
        QTest::addColumn<int>("fromDeck");
        QTest::addColumn<int>("fromCard");
        QTest::addColumn<int>("toDeck");
        QTest::addColumn<int>("toCard");
        QTest::addColumn<QString>("toItem");
        // Rider Waite 9 is Etteilla 18, whose list item shows Etteilla's own title; the row after
        // checks the way back.
        QTest::addRow("RWS Kluizenaar to Etteilla") << 0 << 9 << 1 << 18 << "18) De Monnik";
        QTest::addRow("and back") << 1 << 18 << 0 << 9 << "09) De Kluizenaar";
        QTest::addRow("RWS Staven Heer to Thierens") << 0 << 23 << 2 << 33 << "33) Staven Heer";
        QTest::addRow("Etteilla Fool to RWS") << 1 << 78 << 0 << 22 << "22) De Dwaas";
    }
    void deckSwitchByName()
    {
        QFETCH(int, fromDeck);
        QFETCH(int, fromCard);
        QFETCH(int, toDeck);
        QFETCH(int, toCard);
        QFETCH(QString, toItem);
        const CardNo found =
            FindCardByName(DeckId(toDeck), CardName(DeckId(fromDeck), CardNo(fromCard)));
        QCOMPARE(found.number(), toCard);
        // The found number, less one, indexes the target deck's numbered list.
        QCOMPARE(NumberedCardList(DeckId(toDeck))[found.number() - 1], toItem);
    }

    void findIsExact()
    {
        // Lookup is exact: a change of case, a missing diaeresis or an empty name finds no card.
        QCOMPARE(FindCardByName(DeckId::RiderWaite, u"de magiër").number(), 0);
        QCOMPARE(FindCardByName(DeckId::RiderWaite, u"De Magier").number(), 0);
        QCOMPARE(FindCardByName(DeckId::RiderWaite, u"").number(), 0);
    }

    void pictureIds()
    {
        // Picture ids run over all decks as deck offset plus card number: Etteilla card 1 is 78 +
        // 1 = 79 and Thierens card 78 is 156 + 78 = 234.
        QCOMPARE(PictureId(DeckId::RiderWaite, CardNo(1)), 1);
        QCOMPARE(PictureId(DeckId::Etteilla, CardNo(1)), 79);
        QCOMPARE(PictureId(DeckId::Thierens, CardNo(78)), 234);
        QCOMPARE(DeckPictureOffset(DeckId::Thierens), 156);
    }
};

QTEST_GUILESS_MAIN(TestCardCatalogue)
#include "test_card_catalogue.moc"
