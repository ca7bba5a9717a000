#pragma once
// @brief Watches the X server the way a user's eyes would: the moment a new top-level
// window is mapped, as the server reports it, and the moment a picture shows in it.

#include <xcb/xcb.h>

#include <optional>

class XWindowWatch {
public:
    XWindowWatch();
    ~XWindowWatch();
    XWindowWatch(const XWindowWatch &) = delete;
    XWindowWatch &operator=(const XWindowWatch &) = delete;

    // False without a display to watch.
    bool connected() const { return m_connection != nullptr; }

    // Forgets the windows seen so far: the next program's window is awaited.
    void forget();

    // Waits at most timeoutMs for a top-level window to be mapped; the monotonic clock in
    // nanoseconds when the server's map event arrived.
    std::optional<long long> awaitMap(int timeoutMs);

    // Polls the mapped window's row y from x on, width pixels wide, until it holds a
    // picture (at least three colours, which neither an unpainted window nor a plain
    // background shows); the monotonic time of the reply that first showed it.
    std::optional<long long> awaitPicture(int x, int y, int width, int timeoutMs);

private:
    int distinctColours(int x, int y, int width);

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = 0;
    xcb_window_t m_mapped = 0;
};

long long MonotonicNanoseconds();
