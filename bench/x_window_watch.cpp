/*
 * Connects to the X display, listens to the root window's substructure events, and uses the
 * monotonic clock to time when a new top-level window is mapped and when a picture first shows in
 * it. When there is no display, m_connection stays null and connected() reports false. The
 * intended order is forget() to drop events already queued, then awaitMap(), which records the
 * mapped window, then awaitPicture(), which reads pixel rows from that recorded window.
 */
#include "x_window_watch.h"

#include <poll.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <set>

long long MonotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Seconds are scaled to nanoseconds and tv_nsec is added; 2 s and 5 ns give 2000000005.
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

XWindowWatch::XWindowWatch()
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        // A failed connection must still be disconnected, and m_connection is left null.
        xcb_disconnect(connection);
        return;
    }
    m_connection = connection;
    // The root of the display's first screen.
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    // The root's substructure: every top-level window created, configured and mapped.
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(m_connection);
}

XWindowWatch::~XWindowWatch()
{
    if (m_connection)
        xcb_disconnect(m_connection);
}

void XWindowWatch::forget()
{
    // Each xcb event is allocated for the caller, so each one is freed here.
    while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection))
        std::free(event);
    // Until the next map event, awaitPicture would read window 0.
    m_mapped = 0;
}

std::optional<long long> XWindowWatch::awaitMap(int timeoutMs)
{
    // 250 ms gives a deadline 250000000 ns ahead.
    const long long deadline = MonotonicNanoseconds() + timeoutMs * 1000000LL;
    pollfd server{xcb_get_file_descriptor(m_connection), POLLIN, 0};
    for (;;) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
            // The clock is read as the event leaves the queue, before any other work.
            const long long arrived = MonotonicNanoseconds();
            const bool mapped =
                (event->response_type & 0x7F) == XCB_MAP_NOTIFY
                && !reinterpret_cast<xcb_map_notify_event_t *>(event)->override_redirect;
            if (mapped)
                m_mapped = reinterpret_cast<xcb_map_notify_event_t *>(event)->window;
            std::free(event);
            if (mapped)
                return arrived;
        }
        const long long left = deadline - MonotonicNanoseconds();
        if (left <= 0 || xcb_connection_has_error(m_connection))
            return std::nullopt;
        // One millisecond is added so a remainder under 1 ms still waits: 0.4 ms left polls for 1
        // ms, and the loop then checks the deadline again.
        poll(&server, 1, int(left / 1000000) + 1);
    }
}

int XWindowWatch::distinctColours(int x, int y, int width)
{
    // A one-row image across all planes; a null reply means the window can no longer be read.
    xcb_get_image_reply_t *image = xcb_get_image_reply(
        m_connection,
        xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_mapped, std::int16_t(x),
                      std::int16_t(y), std::uint16_t(width), 1, ~0u),
        nullptr);
    if (!image)
        return -1; // the window is gone
    std::set<std::uint32_t> colours;
    const int length = xcb_get_image_data_length(image);
    const std::uint8_t *data = xcb_get_image_data(image);
    // 24-bit depth comes as 32 bits a pixel.
    for (int at = 0; at + 4 <= length; at += 4) {
        std::uint32_t pixel = 0;
        std::memcpy(&pixel, data + at, 4);
        // The top byte is masked off, so only the 24 colour bits are compared.
        colours.insert(pixel & 0xFFFFFFu);
    }
    std::free(image);
    return int(colours.size());
}

std::optional<long long> XWindowWatch::awaitPicture(int x, int y, int width, int timeoutMs)
{
    const long long deadline = MonotonicNanoseconds() + timeoutMs * 1000000LL;
    // A poll every quarter of a millisecond: fine enough to time a frame, light enough
    // not to hold up the server that draws it.
    const timespec pause{0, 250000};
    while (MonotonicNanoseconds() < deadline) {
        const int colours = distinctColours(x, y, width);
        // The time is taken after the reply, so it marks when the picture was seen.
        const long long seen = MonotonicNanoseconds();
        // A window that has gone ends the wait at once, without running to the deadline.
        if (colours < 0)
            return std::nullopt;
        if (colours >= 3)
            return seen;
        nanosleep(&pause, nullptr);
    }
    return std::nullopt;
}
