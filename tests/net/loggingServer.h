#pragma once

#include "core/modDefs.h"
#include "net/netConnection.h"
#include "net/socketControl.h"
#include "ui/modLog.h"

#include <QHostAddress>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTcpSocket>
#include <QTextBlock>
#include <QTimer>

// The program's side of a network game, wired as the main window wires it: the network
// module's lines and the chat it receives go to the real log, in a visible log box. It
// serves a game that a raw TCP peer on the loopback joins as soon as the server listens.
class LoggingServer {
public:
    LoggingServer()
    {
        logBox.resize(600, 100);
        logBox.show();
        log.LogInit(&logBox);
        const auto toLog = [this](const QString &text) { log.LogLine(text); };
        QObject::connect(&net, &NetConnection::logLine, toLog);
        QObject::connect(&net, &NetConnection::chatReceived, toLog);
        net.NetInit(&socket);
        settings.GameMode = ServerGame;
        settings.ServerPort = 0;
        serveOnePeer();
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
    SocketControl socket{nullptr, QHostAddress::LocalHost};
    NetConnection net{settings};
    QTcpSocket peer;

private:
    // The wait for the peer is given up after a while, should the peer never come.
    void serveOnePeer()
    {
        QTimer::singleShot(0, &peer, [this] { peer.connectToHost(QHostAddress::LocalHost, quint16(socket.listeningPort())); });
        QTimer giveUp;
        giveUp.setSingleShot(true);
        QObject::connect(&giveUp, &QTimer::timeout, &net, &NetConnection::cancelWait);
        giveUp.start(10'000);
        net.NetStart();
    }
};
