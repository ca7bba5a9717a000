/*
 * Provides the two waits that need no window. One asks again every 10 ms until it is finished or
 * the deadline passes; the other asks only once. Each is a function-local static, made on first
 * use and shared by every caller.
 */
#include "common/waiting.h"

#include <QDeadlineTimer>

#include <thread>

namespace morvelin {

namespace {

using namespace std::chrono_literals;

class Sleeping final : public Waiting {
public:
    WaitEnd waitUntil(const QString &, const std::function<bool()> &finished,
                      std::chrono::milliseconds atMost) override
    {
        const QDeadlineTimer deadline(atMost);
        while (!finished()) {
            if (deadline.hasExpired())
                return WaitEnd::TimedOut;
            // This blocks the calling thread, so no events are handled between tries.
            std::this_thread::sleep_for(10ms);
        }
        return WaitEnd::Finished;
    }
};

class NotWaiting final : public Waiting {
public:
    WaitEnd waitUntil(const QString &, const std::function<bool()> &finished,
                      std::chrono::milliseconds) override
    {
        return finished() ? WaitEnd::Finished : WaitEnd::TimedOut;
    }
};

} // namespace

Waiting &NoWait()
{
    static NotWaiting notWaiting;
    return notWaiting;
}

Waiting &SleepingWait()
{
    static Sleeping sleeping;
    return sleeping;
}

} // namespace morvelin
