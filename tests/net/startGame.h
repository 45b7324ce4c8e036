// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include "net/netConnection.h"

#include <QObject>
#include <QTcpSocket>
#include <QTimer>
#include <QtCore/qtestsupport_core.h>

#include <functional>

// Starts the game that the module's settings describe and runs the event loop until its wait
// is over; `duringWait` runs once the wait is under way. False when a wait that should have
// ended did not: it is cancelled after a while, so that a test has a log to show instead of
// running into its time limit.
inline bool startGame(NetConnection &net, const std::function<void()> &duringWait = {})
{
    bool endedByItself = true;
    bool over = false;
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
    net.NetStart([&over] { over = true; });
    return QTest::qWaitFor([&over] { return over; }, 20'000) && endedByItself;
}

// The module's socket, whose readyRead tells a test that the bytes a peer sent have arrived.
inline QTcpSocket *moduleSocket(NetConnection &net)
{
    return net.findChild<QTcpSocket *>();
}
