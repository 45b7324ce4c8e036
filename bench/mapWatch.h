// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <chrono>
#include <optional>

#include <xcb/xcb.h>

// Watches an X display from outside the programs on it: which top-level window is mapped
// first, and when; and when that window is gone again.
class MapWatch {
public:
    using Clock = std::chrono::steady_clock;

    struct Mapped {
        xcb_window_t window;
        Clock::time_point when;
    };

    // Throws std::runtime_error when the display cannot be reached.
    explicit MapWatch(const QString &display);
    ~MapWatch();
    MapWatch(const MapWatch &) = delete;
    MapWatch &operator=(const MapWatch &) = delete;

    // Drops what was seen so far, so that the next wait sees only what follows.
    void forgetEarlierEvents();

    // The next top-level window that is mapped (pop-ups aside), or none by the deadline.
    std::optional<Mapped> waitForMap(Clock::time_point deadline);

    // Waits until the window is destroyed, as the server does when its client goes, or the
    // deadline passes; true when it was destroyed.
    bool waitForDestroy(xcb_window_t window, Clock::time_point deadline);

private:
    // The next event by the deadline, read as soon as it arrives; null past the deadline.
    xcb_generic_event_t *nextEvent(Clock::time_point deadline);

    xcb_connection_t *m_connection = nullptr;
};
