/*
 * Counts a spread of ten slots. The three chosen cards build a pyramid of wrapped sums that fills
 * slots 4..10. The counted slots, all ten or the triangle's six, then give the old Magic Card from
 * the card numbers and the value total from the list values. The new Magic Card and the
 * Quintessence both follow from that total, and ComposeCountLines turns a finished count into the
 * window's lines.
 */
#include "catalogue/spread_count.h"

#include <initializer_list>

namespace morvelin {

namespace {

constexpr std::array<int, kSlotCount> kAllSlots = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

// Adds the decimal digits: 108 gives 9; zero gives 0.
int DigitSum(int number)
{
    int sum = 0;
    for (; number > 0; number /= 10)
        sum += number % 10;
    return sum;
}

// The sum over the counted slots of a number each slot has: its card's or its value.
template <typename NumberOf>
int SumOverCountedSlots(bool triangle, NumberOf numberOf)
{
    int sum = 0;
    for (int slot : CountedSlots(triangle))
        sum += numberOf(slot);
    return sum;
}

// For example, 40 and 50 give 90, which wraps to 12.
CardNo WrappedSum(std::initializer_list<CardNo> cards)
{
    int sum = 0;
    for (const CardNo card : cards)
        sum += card.number();
    return WrapCardNo(sum);
}

} // namespace

std::array<CardNo, kDerivedSlotCount> DeriveSpreadCards(CardNo c1, CardNo c2, CardNo c3)
{
    // Each slot sums slots already made, so the order matters. With 70, 60 and 50 the slots come
    // to 24, 52, 32, 74, 6, 28 and 34.
    const CardNo s4 = WrappedSum({c1, c2, c3});
    const CardNo s5 = WrappedSum({c1, c2});
    const CardNo s6 = WrappedSum({c2, c3});
    const CardNo s7 = WrappedSum({c3, s4});
    const CardNo s8 = WrappedSum({s5, s6});
    const CardNo s9 = WrappedSum({s6, s7});
    const CardNo s10 = WrappedSum({s8, s9});
    return {s4, s5, s6, s7, s8, s9, s10};
}

std::span<const int> CountedSlots(bool triangle)
{
    // Both spans point into constant arrays, so they stay valid after the call.
    if (triangle)
        return TriangleSlots;
    return kAllSlots;
}

CardNo OldMagicCard(const SpreadCards &cards, bool triangle)
{
    return WrapCardNo(
        SumOverCountedSlots(triangle, [&cards](int slot) { return cards[slot].number(); }));
}

int ValueTotal(const SpreadValues &values, bool triangle)
{
    return SumOverCountedSlots(triangle, [&values](int slot) { return values[slot]; });
}

QString QuintessenceText(int valueTotal)
{
    if (valueTotal <= 22)
        return QString::number(valueTotal);
    // The digit sum is taken only once: 73 gives "73 = 10", not 1.
    return QStringLiteral("%1 = %2").arg(valueTotal).arg(DigitSum(valueTotal));
}

SpreadCount CountSpread(DeckId deck, const SpreadCards &cards, const SpreadValues &values,
                        bool triangle)
{
    SpreadCount count;
    count.oldMagicCard = OldMagicCard(cards, triangle);
    count.valueTotal = ValueTotal(values, triangle);
    count.newMagicCard = NewMagicCard(count.valueTotal);
    // Etteilla takes the old count; every other deck takes the new one.
    count.magicCard = deck == DeckId::Etteilla ? count.oldMagicCard : count.newMagicCard;
    return count;
}

CountLineTexts ComposeCountLines(DeckId deck, const SpreadCount &count)
{
    CountLineTexts lines;
    lines.oldMagicCard = QStringLiteral("Oud MC: ") + CardName(deck, count.oldMagicCard);
    lines.quintessence = QStringLiteral("Quintessence: ") + QuintessenceText(count.valueTotal);
    // For Etteilla the new-count line stays empty and is hidden.
    if (deck != DeckId::Etteilla)
        lines.newMagicCard = QStringLiteral("Nieuw MC: ") + CardName(deck, count.newMagicCard);
    return lines;
}

} // namespace morvelin
