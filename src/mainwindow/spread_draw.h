#pragma once
// @brief The random draw of the main window: three different cards of a deck.

#include "catalogue/spread_count.h"
#include "common/random_source.h"

namespace morvelin {

// Draws a, b, c uniformly from 1..78, in this order, all three again until they differ.
ChosenCards DrawThreeDifferentCards(RandomSource &random);

} // namespace morvelin
