/*
 * Writes a saved Pentagram as one list line and reads its five card fields back by fixed offsets
 * rather than by splitting at commas, so the date before them must keep the width of the header's
 * example line. Parsing stops at the first field that is not a number and returns that failure.
 */
#include "pentagram/pentagram_line.h"

#include "common/decimal_field.h"

namespace morvelin {

namespace {

constexpr qsizetype kFirstCardOffset = 12;
constexpr qsizetype kCardFieldStep = 3;
constexpr qsizetype kCardFieldLength = 2;

} // namespace

QString ComposePentagramLine(const PentagramEntry &entry, const MonthNames &monthNames)
{
    QStringList cards;
    for (const CardNo card : entry.cards)
        cards << TwoDigits(card.number());
    return FormatListDate(entry.date, monthNames) + QStringLiteral(" : ")
           + cards.join(QLatin1Char(','));
}

Result<PentagramFields> ParsePentagramLine(QStringView line)
{
    PentagramFields cards;
    for (int k = 1; k <= kPentagramPositions; ++k) {
        // For k = 3 this gives 12 + 3 × 2 = 18, the zero-based start of the third field, just
        // after the second field's two digits and comma.
        const qsizetype offset = kFirstCardOffset + kCardFieldStep * (k - 1);
        // A short line leaves its last fields short or empty, and so not a number.
        const QStringView field =
            offset < line.size() ? line.mid(offset, kCardFieldLength) : QStringView();
        const Result<int> card = ParseDecimalField(field);
        if (!card)
            return card.failure();
        cards[k] = *card;
    }
    return cards;
}

} // namespace morvelin
