#include "analysis/card_tally.h"

#include "catalogue/card_texts.h"
#include "history/history_line.h"

#include <cstdint>

namespace morvelin {

namespace {

// Where the two-digit year of a line's date stands ("09.dec.26": characters 8 and 9).
constexpr qsizetype kYearOffset = 7;
constexpr qsizetype kYearLength = 2;

// For each deck, the analysis row of each card number 1..78: the inverse of
// CardSearchText, built once so that a line costs three look-ups.
using RowTable = PerDeck<OneBased<std::uint8_t, kCardsPerDeck>>;

RowTable BuildRowTable()
{
    RowTable table;
    for (const DeckId deck : kDecks) {
        for (int row = 1; row <= kAnalysisRowCount; ++row) {
            const QString code = CardSearchText(deck, row);
            table[deck][code.mid(1).toInt()] = std::uint8_t(row);
        }
    }
    return table;
}

const RowTable &Rows()
{
    static const RowTable table = BuildRowTable();
    return table;
}

} // namespace

int AnalysisRow(DeckId deck, CardNo card)
{
    Q_ASSERT(card.isCard());
    return Rows()[deck][card.number()];
}

bool InTallyYear(QStringView line, std::optional<QStringView> year)
{
    return !year || line.mid(kYearOffset, kYearLength) == *year;
}

QString CardSearchText(DeckId deck, int row)
{
    const CardNo card = FindCardByName(deck, AnalysisCardNames(row));
    Q_ASSERT(card.isCard());
    return CardNumberCodes(card);
}

void CardTallier::add(QStringView line)
{
    if (!InTallyYear(line, m_year))
        return;
    ++m_tally.questions;
    const Result<SavedSpread> spread = ReadSavedSpread(line);
    if (!spread)
        return;
    const ChosenCards &cards = spread->cards;
    const auto &deckRows = Rows()[spread->deck];
    const auto countCard = [&](CardNo card) { ++m_tally.counts[deckRows[card.number()]]; };
    countCard(cards[1]);
    if (cards[2] != cards[1])
        countCard(cards[2]);
    if (cards[3] != cards[1] && cards[3] != cards[2])
        countCard(cards[3]);
}

CardTally TallyCards(const QStringList &lines, std::optional<QStringView> year)
{
    CardTallier tallier(year);
    for (const QString &line : lines)
        tallier.add(line);
    return tallier.tally();
}

} // namespace morvelin
