/*
 * Counts out the sixth card by passing the sum of the five card numbers to WrapCardNo, giving no
 * card as soon as any position is empty, and builds the position captions, such as "3-" followed
 * by the keyword for position 3.
 */
#include "pentagram/pentagram_spread.h"

#include "catalogue/spread_count.h"

namespace morvelin {

CardNo SixthCard(const PentagramCards &cards)
{
    int sum = 0;
    for (const CardNo card : cards) {
        if (!card.isCard())
            return CardNo();
        sum += card.number();
    }
    return WrapCardNo(sum);
}

QString PositionCaption(int position, const QString &keyword)
{
    return EmptyPositionCaption(position) + u'-' + keyword;
}

QString EmptyPositionCaption(int position)
{
    return QString::number(position);
}

} // namespace morvelin
