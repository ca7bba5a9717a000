#include "analysis/card_tally.h"

#include "catalogue/card_texts.h"
#include "history/history_line.h"
#include "lists/text_list_store.h"
#include "lists/windows1252_decoder.h"

#include <algorithm>
#include <array>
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

// Each card of the spread once, on the row of its name. Inlined into both ways of
// counting a line: a spread handed through a call is built in memory and read back there,
// which cost a count more than the rest of its work on each line.
[[gnu::always_inline]] inline void CountCards(CardTally &tally, const SavedSpread &spread)
{
    const ChosenCards &cards = spread.cards;
    const auto &deckRows = Rows()[spread.deck];
    const auto countCard = [&](CardNo card) { ++tally.counts[deckRows[card.number()]]; };
    countCard(cards[1]);
    if (cards[2] != cards[1])
        countCard(cards[2]);
    if (cards[3] != cards[1] && cards[3] != cards[2])
        countCard(cards[3]);
}

// The characters of at most a code's length of bytes of a Windows-1252 line, decoded on
// the stack.
class DecodedBytes {
public:
    explicit DecodedBytes(QByteArrayView bytes) : m_size(bytes.size())
    {
        Q_ASSERT(m_size <= kHistoryCodeLength);
        // The table is needed only for 0x80..0x9F; every other byte is its own character.
        for (qsizetype i = 0; i < m_size; ++i) {
            const auto byte = uchar(bytes[i]);
            m_characters[std::size_t(i)] =
                byte - 0x80u < 0x20u ? Windows1252Character(byte) : char16_t(byte);
        }
    }
    QStringView view() const { return {m_characters.data(), m_size}; }

private:
    std::array<char16_t, kHistoryCodeLength> m_characters{};
    qsizetype m_size;
};

// The bytes that line.mid(offset, length) and line.right(length) would give of the
// decoded line, one byte for each character.
QByteArrayView MidBytes(QByteArrayView line, qsizetype offset, qsizetype length)
{
    const qsizetype begin = std::min(offset, line.size());
    return line.sliced(begin, std::min(length, line.size() - begin));
}

QByteArrayView RightBytes(QByteArrayView line, qsizetype length)
{
    return line.last(std::min(length, line.size()));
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
    if (InTallyYear(line, m_year))
        addQuestion(line.right(kHistoryCodeLength));
}

void CardTallier::addWindows1252(QByteArrayView line)
{
    if (m_year && DecodedBytes(MidBytes(line, kYearOffset, kYearLength)).view() != *m_year)
        return;
    const QByteArrayView code = RightBytes(line, kHistoryCodeLength);
    if (const std::optional<HistoryCode> plain = ParsePlainDigitCode(code)) {
        ++m_tally.questions;
        if (const std::optional<SavedSpread> spread = OpenHistoryCode(*plain))
            CountCards(m_tally, *spread);
        return;
    }
    addQuestion(DecodedBytes(code).view());
}

void CardTallier::addQuestion(QStringView code)
{
    ++m_tally.questions;
    const Result<HistoryCode> parsed = ParseHistoryCode(code);
    if (!parsed)
        return;
    if (const std::optional<SavedSpread> spread = OpenHistoryCode(*parsed))
        CountCards(m_tally, *spread);
}

CardTally TallyCards(const QStringList &lines, std::optional<QStringView> year)
{
    CardTallier tallier(year);
    for (const QString &line : lines)
        tallier.add(line);
    return tallier.tally();
}

Status TallyListFile(const TextListStore &store, const QString &fileName, CardTallier &tallier)
{
    return store.readLines(
        fileName, [&tallier](QStringView line) { tallier.add(line); },
        [&tallier](QByteArrayView line) { tallier.addWindows1252(line); });
}

} // namespace morvelin
