#pragma once
// @brief How the program waits for something another program holds: asking again every
// few milliseconds until it is free, the time is up or the user gives up. The core asks
// for a wait without knowing whether a window shows it; the dialogs service shows one
// that keeps the program painting, and a program without windows simply sleeps.

#include <QString>

#include <chrono>
#include <functional>

namespace morvelin {

enum class WaitEnd { Finished, TimedOut, Cancelled };

class Waiting {
public:
    virtual ~Waiting() = default;

    // Calls finished again and again, a few milliseconds apart, until it returns true
    // (Finished), atMost has passed (TimedOut) or the user gave up (Cancelled). text
    // says what is waited for, where someone can read it.
    virtual WaitEnd waitUntil(const QString &text, const std::function<bool()> &finished,
                              std::chrono::milliseconds atMost) = 0;
};

// The wait of a program without windows (the command line, the tests' second programs):
// it sleeps between the tries and cannot be given up.
Waiting &SleepingWait();

// One try and no wait: for what may as well be left when the folder is busy.
Waiting &NoWait();

} // namespace morvelin
