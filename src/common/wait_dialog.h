#pragma once
// @brief The window of a wait: a small modal "please wait" with "Annuleren", while the
// program goes on painting and the thing waited for is asked again every few
// milliseconds. A wait too short to read shows nothing and takes no input meanwhile.

#include "common/waiting.h"

namespace morvelin {

WaitEnd WaitWithWindow(const QString &text, const std::function<bool()> &finished,
                       std::chrono::milliseconds atMost);

} // namespace morvelin
