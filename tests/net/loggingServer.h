// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/modDefs.h"
#include "net/netConnection.h"
#include "startGame.h"
#include "ui/modLog.h"

#include <QHostAddress>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTcpSocket>
#include <QTextBlock>

// The program's side of a network game, wired as the main window wires it: the network
// module's lines and the chat it receives go to the real log, in a visible log box. It
// serves a game that a raw TCP peer on the loopback joins as soon as the server listens;
// should the peer not get through, the wait is given up after a while. Its log keeps the
// program's bounds unless given others.
class LoggingServer {
public:
    explicit LoggingServer(LogBounds logBounds = {})
        : log(logBounds)
    {
        logBox.resize(600, 100);
        logBox.show();
        log.LogInit(&logBox);
        const auto toLog = [this](const QString &text) { log.LogLine(text); };
        QObject::connect(&net, &NetConnection::logLine, toLog);
        QObject::connect(&net, &NetConnection::chatReceived, toLog);
        net.NetInit();
        settings.GameMode = ServerGame;
        settings.ServerPort = 0;
        startGame(net, [this] { peer.connectToHost(QHostAddress::LocalHost, quint16(net.listeningPort())); });
    }

    // False when the peer did not get through.
    bool peerConnected() { return peer.waitForConnected(5000); }

    // What the module logs once the connection has ended, followed by why.
    static QString endedLinePrefix() { return QStringLiteral("** Connection ended: "); }

    bool connectionEnded() const { return logBox.document()->lastBlock().text().startsWith(endedLinePrefix()); }

    QStringList lines() const { return logBox.toPlainText().split(QLatin1Char('\n')); }

    // The lines logged since the log held `count` lines.
    QStringList linesAfter(qsizetype count) const { return lines().sliced(count); }

    Settings settings;
    QPlainTextEdit logBox;
    MessageLog log;
    NetConnection net{settings, ListenAddress::LoopbackOnly};
    QTcpSocket peer;
};
