/*
 * Answers each question about a card's text by reading one entry of the fixed tables in
 * card_tables.h and turning it into a QString. Each lookup checks its range with Q_ASSERT, which
 * checks only in debug builds, so callers must keep every card, position, row and index in range.
 */
#include "catalogue/card_texts.h"

#include "catalogue/card_tables.h"
#include "common/decimal_field.h"
#include "common/random_source.h"

namespace morvelin {

// Keeps the header's counts equal to the tables' counts, so the range checks below match the
// tables' real sizes.
static_assert(kRwsKeywordsPerCard == tables::kRwsKeywordsPerCard);
static_assert(kSummaryGroupCount == tables::kSummaryGroupCount);

QString DeckKeywords(DeckId deck, CardNo card)
{
    Q_ASSERT(card.isCard());
    // The card number indexes the table as it stands, with no shift by one.
    return tables::kDeckKeywords[DeckIndex(deck)][card.number()].toString();
}

QString RwsKeywords(CardNo card, int position)
{
    Q_ASSERT(card.isCard() && position >= 1 && position <= kRwsKeywordsPerCard);
    // Positions run 1..8, so one is subtracted to reach the table's 0-based column.
    return tables::kRwsKeywords[card.number()][position - 1].toString();
}

QString RandomRwsKeyword(CardNo card, RandomSource &random)
{
    // The draw is shifted by one to give RwsKeywords its 1-based position.
    return RwsKeywords(card, random.uniform(kRwsKeywordsPerCard) + 1);
}

QString RwsAstro(CardNo card)
{
    Q_ASSERT(card.isCard());
    return tables::kRwsAstro[card.number()].toString();
}

QString ThierensAstro(CardNo card)
{
    Q_ASSERT(card.isCard());
    return tables::kThierensAstro[card.number()].toString();
}

std::optional<QString> AstroText(DeckId deck, CardNo card)
{
    switch (deck) {
    case DeckId::RiderWaite:
        return RwsAstro(card);
    case DeckId::Thierens:
        return ThierensAstro(card);
    case DeckId::Etteilla:
        // Etteilla leaves the switch and gets no value; so does any deck not named here.
        break;
    }
    return std::nullopt;
}

QString CardNumberCodes(CardNo card)
{
    Q_ASSERT(card.isCard());
    // A space before the two digits: card 7 gives " 07".
    return u' ' + TwoDigits(card.number());
}

QString AnalysisCardNames(int row)
{
    Q_ASSERT(row >= 1 && row <= kCardsPerDeck);
    return tables::kAnalysisCardNames[row].toString();
}

QString AnalysisCardLabels(int row)
{
    Q_ASSERT(row >= 1 && row <= kCardsPerDeck);
    return tables::kAnalysisCardLabels[row].toString();
}

QString SummaryGroupWords(int index)
{
    Q_ASSERT(index >= 1 && index <= kSummaryGroupCount);
    return tables::kSummaryGroupWords[index].toString();
}

} // namespace morvelin
