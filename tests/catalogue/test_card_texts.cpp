/*
 * Tests the per-card texts: each deck's keywords, the astrological notes that Rider Waite and
 * Thierens carry and Etteilla lacks, Rider Waite's keyword list for each card, number codes,
 * analysis-row names and labels, and the summary group words. Several checks derive the expected
 * value from a pattern, a regular expression or a rank rule, rather than a copy of the table, so a
 * slip in a single row shows. The analysis rows follow an order of their own, and each of their
 * names must be found in every deck's catalogue.
 */
#include "catalogue/card_texts.h"

#include <QtTest>

#include <QRegularExpression>

#include <span>

using namespace morvelin;
using namespace Qt::StringLiterals;

namespace {

const QStringList kSuits = {u"Staven"_s, u"Bekers"_s, u"Zwaard"_s, u"Munten"_s};
// Index-matched with kSuits: Staven goes with Fire, Bekers with Water, Zwaard with Air and Munten
// with Earth.
const QStringList kElements = {u"Fire"_s, u"Water"_s, u"Air"_s, u"Earth"_s};

} // namespace

class TestCardTexts : public QObject {
    Q_OBJECT

private slots:
    void rowsByNumber_data()
    {
        QTest::addColumn<int>("number");
        // One entry per deck, indexed by DeckIndex.
        QTest::addColumn<QStringList>("keywords"); // Rider Waite, Etteilla, Thierens
        QTest::addColumn<QString>("rwsAstro");
        QTest::addColumn<QString>("thierensAstro");
        QTest::addRow("1") << 1
                           << QStringList{u"Leiding"_s, u"Vragensteller"_s, u"Persoonlijkheid"_s}
                           << "Mercury"
                           << "Ram";
        QTest::addRow("6") << 6 << QStringList{u"Keuzes"_s, u"Nacht/Dag"_s, u"Werk"_s}
                           << u"Gemini"_s << u"Maagd"_s;
        QTest::addRow("8") << 8
                           << QStringList{u"Verantwoording"_s, u"Vragenstelster"_s,
                                          u"Seksualiteit"_s}
                           << "Leo"
                           << "Schorp.";
        QTest::addRow("32") << 32
                            << QStringList{u"Dienstbaar"_s, u"Gezelschap"_s,
                                           u"Verantwoordelijkh."_s}
                            << "Jup in Leo"
                            << "Hs 10 Steenbok";
        // Card 55 is Zwaard Aas in Rider Waite, so its note is just the element, Air.
        QTest::addRow("55") << 55 << QStringList{u"Ideeën"_s, u"Argwaan"_s, u"Vrijmaken"_s}
                            << u"Air"_s << u"Hs 01 Ram"_s;
        QTest::addRow("73") << 73 << QStringList{u"Zorgen"_s, u"Minnaar(es)"_s, u"Veroordeling"_s}
                            << "Mer in Tau"
                            << "Hs 09 Boogsch.";
        QTest::addRow("78") << 78 << QStringList{u"Geluk"_s, u"De Dwaas"_s, u"Indiscretie"_s}
                            << u"Mer in Vir"_s << u"Hs 04 Kreeft"_s;
    }
    void rowsByNumber()
    {
        QFETCH(int, number);
        QFETCH(QStringList, keywords);
        QFETCH(QString, rwsAstro);
        QFETCH(QString, thierensAstro);
        const CardNo card(number);
        for (const DeckId deck : kDecks)
            QCOMPARE(DeckKeywords(deck, card), keywords[DeckIndex(deck)]);
        QCOMPARE(RwsAstro(card), rwsAstro);
        QCOMPARE(ThierensAstro(card), thierensAstro);
        QCOMPARE(AstroText(DeckId::RiderWaite, card), rwsAstro);
        QCOMPARE(AstroText(DeckId::Thierens, card), thierensAstro);
        // Etteilla has no astrological note at all, not an empty one.
        QVERIFY(!AstroText(DeckId::Etteilla, card).has_value());
    }

    // The Rider Waite minor arcana follow one pattern per rank: a slip in any row shows here.
    void rwsAstroOfMinorCards()
    {
        // Two three-letter capitalised words joined by " in ", as "Mer in Tau" on card 73, Munten
        // Vijf.
        const QRegularExpression planetInSign(QStringLiteral("^[A-Z][a-z]{2} in [A-Z][a-z]{2}$"));
        // Skips the first 22 cards, the Rider Waite major arcana.
        for (const CardNo card : std::span(kAllCards).subspan(22)) {
            const QStringList words = CardName(DeckId::RiderWaite, card).split(QLatin1Char(' '));
            const QString element = kElements[kSuits.indexOf(words[0])];
            const QString astro = RwsAstro(card);
            // Page notes are "Ven - " plus the element, Aces the element alone, courts one word,
            // pips a planet in a sign.
            if (words[1] == QLatin1String("Page"))
                QCOMPARE(astro, QStringLiteral("Ven - ") + element);
            else if (words[1] == QLatin1String("Aas"))
                QCOMPARE(astro, element);
            else if (words[1] == QLatin1String("Heer") || words[1] == QLatin1String("Vrouw")
                     || words[1] == QLatin1String("Ridder"))
                QVERIFY2(!astro.contains(QLatin1Char(' ')), qPrintable(astro));
            else
                QVERIFY2(planetInSign.match(astro).hasMatch(), qPrintable(astro));
        }
    }

    void thierensAstroOfMinorCards()
    {
        // "Hs", a house from 01 to 12 and one word with no space, as "Hs 10 Steenbok".
        const QRegularExpression house(QStringLiteral("^Hs (0[1-9]|1[0-2]) \\S+$"));
        for (const CardNo card : std::span(kAllCards).subspan(22))
            QVERIFY2(house.match(ThierensAstro(card)).hasMatch(), qPrintable(ThierensAstro(card)));
    }

    // 624 keywords, 617 distinct: exactly seven words stand on two cards.
    void rwsKeywordsRepeatOnlyWhereKnown()
    {
        // Word to the card numbers it stands on, with one entry per occurrence.
        QMap<QString, QList<int>> cardsOfWord;
        for (const CardNo card : kAllCards) {
            QSet<QString> ofCard;
            for (int position = 1; position <= kRwsKeywordsPerCard; ++position) {
                const QString word = RwsKeywords(card, position);
                // Keywords are single tokens; joined words use an underscore or hyphens, as the
                // samples below show.
                QVERIFY(!word.isEmpty() && !word.contains(QLatin1Char(' ')));
                ofCard.insert(word);
                cardsOfWord[word].append(card.number());
            }
            // Counting a set of one card's words rejects a word repeated within that card.
            QCOMPARE(ofCard.size(), kRwsKeywordsPerCard);
        }
        QCOMPARE(cardsOfWord.size(), 617);

        // Words standing on more than one card, with their card lists.
        QMap<QString, QList<int>> repeats;
        for (auto it = cardsOfWord.cbegin(); it != cardsOfWord.cend(); ++it) {
            if (it.value().size() > 1)
                repeats.insert(it.key(), it.value());
        }
        const QMap<QString, QList<int>> expected = {
            {u"Communicatie"_s, {1, 29}}, {u"Carrière"_s, {7, 32}}, {u"Instorting"_s, {16, 64}},
            {u"Perfectie"_s, {21, 69}},   {u"Vertrek"_s, {25, 48}}, {u"Rivaliteit"_s, {25, 31}},
            {u"Alertheid"_s, {29, 54}},
        };
        QCOMPARE(repeats, expected);
    }

    void rwsKeywordSamples()
    {
        QCOMPARE(RwsKeywords(CardNo(1), 1), u"Handelen"_s);
        QCOMPARE(RwsKeywords(CardNo(51), 8), u"Zelfbeheersing"_s);
        QCOMPARE(RwsKeywords(CardNo(60), 2), u"Ander_Werk"_s);
        QCOMPARE(RwsKeywords(CardNo(70), 8), u"Hier-en-Nu"_s);
        QCOMPARE(RwsKeywords(CardNo(78), 8), u"Onbezorgdheid"_s);
    }

    void cardNumberCodes()
    {
        // Each code is a space and the zero-padded number: card 7 gives " 07".
        for (const CardNo card : kAllCards)
            QCOMPARE(CardNumberCodes(card),
                     QStringLiteral(" %1").arg(card.number(), 2, 10, QLatin1Char('0')));
        QCOMPARE(CardNumberCodes(CardNo(1)), u" 01"_s);
        QCOMPARE(CardNumberCodes(CardNo(78)), u" 78"_s);
    }

    // Analysis rows: 21 majors in their own order, the Fool, then Bekers, Munten, Staven, Zwaard.
    void analysisRows()
    {
        const QStringList majors = {u"De Magiër"_s,     u"Hogepriesteres"_s,  u"De Keizerin"_s,
                                    u"De Heerser"_s,    u"De Hogepriester"_s, u"De Geliefden"_s,
                                    u"De Zegewagen"_s,  u"Gerechtigheid"_s,   u"De Kluizenaar"_s,
                                    u"Rad v Fortuin"_s, u"De Kracht"_s,       u"De Gehangene"_s,
                                    u"De Dood"_s,       u"Gematigdheid"_s,    u"De Duivel"_s,
                                    u"De Toren"_s,      u"De Ster"_s,         u"De Maan"_s,
                                    u"De Zon"_s,        u"Het Oordeel"_s,     u"De Wereld"_s};
        const QStringList ranks = {u"Heer"_s,  u"Vrouw"_s, u"Ridder"_s, u"Page"_s, u"Aas"_s,
                                   u"Twee"_s,  u"Drie"_s,  u"Vier"_s,   u"Vijf"_s, u"Zes"_s,
                                   u"Zeven"_s, u"Acht"_s,  u"Negen"_s,  u"Tien"_s};
        // Major labels pad the row to two digits: row 1 gives "01) De Magiër"; this order has
        // Gerechtigheid at 8 and De Kracht at 11.
        for (int row = 1; row <= 21; ++row) {
            QCOMPARE(AnalysisCardNames(row), majors[row - 1]);
            QCOMPARE(
                AnalysisCardLabels(row),
                QStringLiteral("%1) %2").arg(row, 2, 10, QLatin1Char('0')).arg(majors[row - 1]));
        }
        QCOMPARE(AnalysisCardNames(22), u"De Dwaas"_s);
        // The Fool's row is 22, but its label numbers it 00.
        QCOMPARE(AnalysisCardLabels(22), u"00) De Dwaas"_s);

        int row = 23;
        for (const QString &suit : {u"Bekers"_s, u"Munten"_s, u"Staven"_s, u"Zwaard"_s}) {
            // From row 23, 14 rows per suit in the order of ranks: courts, then Aas up to Tien.
            for (int rank = 0; rank < ranks.size(); ++rank, ++row) {
                QCOMPARE(AnalysisCardNames(row), suit + QLatin1Char(' ') + ranks[rank]);
                QString label;
                // Courts count down from 14: Heer 14, Vrouw 13, Ridder 12, Page 11; Aas gets "01
                // Aas" and other pips only their number, Twee at rank 5 giving "02".
                if (rank < 4)
                    label = QStringLiteral("%1 %2 %3").arg(suit).arg(14 - rank).arg(ranks[rank]);
                else if (rank == 4)
                    label = suit + QStringLiteral(" 01 Aas");
                else
                    label =
                        QStringLiteral("%1 %2").arg(suit).arg(rank - 3, 2, 10, QLatin1Char('0'));
                QCOMPARE(AnalysisCardLabels(row), label);
            }
        }
        QCOMPARE(AnalysisCardLabels(23), u"Bekers 14 Heer"_s);
        QCOMPARE(AnalysisCardLabels(78), u"Zwaard 10"_s);

        // Every analysis name is found in every deck.
        for (int r = 1; r <= kCardsPerDeck; ++r) {
            // isCard confirms that each analysis name names a card of the deck, whatever its
            // position there.
            for (const DeckId deck : kDecks)
                QVERIFY(FindCardByName(deck, AnalysisCardNames(r)).isCard());
        }
    }

    void summaryGroupWords()
    {
        QStringList words;
        // Groups are numbered from 1 to kSummaryGroupCount.
        for (int i = 1; i <= kSummaryGroupCount; ++i)
            words << SummaryGroupWords(i);
        // 19 words in all: Aas, the pip codes 02 to 10 in the same space-led form as
        // CardNumberCodes, ") ", four court ranks and four suits.
        QCOMPARE(words, (QStringList{u"Aas"_s, u" 02"_s, u" 03"_s, u" 04"_s, u" 05"_s, u" 06"_s,
                                     u" 07"_s, u" 08"_s, u" 09"_s, u" 10"_s, u") "_s, u"Heer"_s,
                                     u"Vrouw"_s, u"Ridder"_s, u"Page"_s, u"Bekers"_s, u"Munten"_s,
                                     u"Zwaard"_s, u"Staven"_s}));
    }
};

QTEST_GUILESS_MAIN(TestCardTexts)
#include "test_card_texts.moc"
