// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "mapWatch.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include <poll.h>

namespace {

using Event = std::unique_ptr<xcb_generic_event_t, decltype(&std::free)>;

uint8_t kindOf(const xcb_generic_event_t *event)
{
    // For example, 0x93 becomes 0x13, which is XCB_MAP_NOTIFY.
    return event->response_type & ~0x80;   // the top bit tells a sent event
}

int millisecondsUntil(MapWatch::Clock::time_point deadline)
{
    // Rounds up so that 0.4 ms left waits 1 ms instead of spinning on a zero timeout. A deadline
    // already past gives 0, since poll takes a negative timeout as no limit.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - MapWatch::Clock::now());
    return int(std::max<std::chrono::milliseconds::rep>(0, left.count()));
}

} // namespace

MapWatch::MapWatch(const QString &display)
{
    m_connection = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    // xcb_connect returns a connection object even on failure, and it must still be disconnected.
    // That happens here because the destructor does not run when a constructor throws.
    if (xcb_connection_has_error(m_connection)) {
        xcb_disconnect(m_connection);
        throw std::runtime_error("cannot connect to display " + display.toStdString());
    }
    // SubstructureNotify on the root reports every top-level window mapped or destroyed.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Waits for the server's answer, so the root is being watched before the constructor returns
    // and no later map is missed.
    xcb_generic_error_t *error =
        xcb_request_check(m_connection, xcb_change_window_attributes_checked(m_connection, root, XCB_CW_EVENT_MASK, &mask));
    if (error) {
        std::free(error);
        xcb_disconnect(m_connection);
        throw std::runtime_error("cannot watch the root window of " + display.toStdString());
    }
}

MapWatch::~MapWatch()
{
    xcb_disconnect(m_connection);
}

void MapWatch::forgetEarlierEvents()
{
    // A round trip first: whatever the server sent before its reply has arrived by then.
    std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    // Empties the queue without waiting for more.
    while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection))
        std::free(event);
}

// The caller owns the returned event and releases it with std::free. A broken connection also
// gives null, just as a passed deadline does.
xcb_generic_event_t *MapWatch::nextEvent(Clock::time_point deadline)
{
    pollfd readable{xcb_get_file_descriptor(m_connection), POLLIN, 0};
    for (;;) {
        // The queue is checked before poll because xcb may already have read events off the
        // socket, which would then not show as readable.
        if (xcb_generic_event_t *event = xcb_poll_for_event(m_connection))
            return event;
        if (xcb_connection_has_error(m_connection) || poll(&readable, 1, millisecondsUntil(deadline)) != 1)
            return nullptr;
    }
}

std::optional<MapWatch::Mapped> MapWatch::waitForMap(Clock::time_point deadline)
{
    // The event belongs to one pass of the loop, so it is freed on continue and on return alike.
    while (Event event{nextEvent(deadline), &std::free}) {
        if (kindOf(event.get()) != XCB_MAP_NOTIFY)
            continue;
        const auto *map = reinterpret_cast<const xcb_map_notify_event_t *>(event.get());
        // Menus and tooltips set override_redirect and are passed over. The time is read from the
        // local steady clock, so it can be compared with the caller's start.
        if (!map->override_redirect)
            return Mapped{map->window, Clock::now()};
    }
    return std::nullopt;
}

bool MapWatch::waitForDestroy(xcb_window_t window, Clock::time_point deadline)
{
    // Other events met on the way are dropped, including maps of other windows.
    while (Event event{nextEvent(deadline), &std::free}) {
        if (kindOf(event.get()) == XCB_DESTROY_NOTIFY &&
            reinterpret_cast<const xcb_destroy_notify_event_t *>(event.get())->window == window)
            return true;
    }
    return false;
}
