// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include "net/netConnection.h"

#include <QObject>
#include <QTimer>

#include <functional>

// Starts the game that the module's settings describe; `duringWait` runs once the wait for
// the connection is under way. False when a wait that should have ended did not: it is
// cancelled after a while, so that a test has a log to show instead of running into its
// time limit.
inline bool startGame(NetConnection &net, const std::function<void()> &duringWait = {})
{
    bool endedByItself = true;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        endedByItself = false;
        net.cancelWait();
    });
    watchdog.start(10'000);
    QTimer action;
    action.setSingleShot(true);
    if (duringWait) {
        QObject::connect(&action, &QTimer::timeout, duringWait);
        action.start(0);
    }
    net.NetStart();
    return endedByItself;
}
