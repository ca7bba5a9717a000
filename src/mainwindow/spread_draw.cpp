/*
 * Redraws all three together, not just a clashing one, until all three differ, and returns them in
 * the order drawn.
 */
#include "mainwindow/spread_draw.h"

namespace morvelin {

ChosenCards DrawThreeDifferentCards(RandomSource &random)
{
    for (;;) {
        const CardNo a(random.uniform(kCardsPerDeck) + 1);
        const CardNo b(random.uniform(kCardsPerDeck) + 1);
        const CardNo c(random.uniform(kCardsPerDeck) + 1);
        if (a != b && b != c && a != c)
            return {a, b, c};
    }
}

} // namespace morvelin
