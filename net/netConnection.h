// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include "net/chatLineFramer.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

class QEventLoop;
class SocketControl;
struct Settings;

// The network module (modNet): the socket, Accepted, the chat lines going out and coming in,
// and the waits for a connection. It tells the rest of the program what the user must see
// through its signals. The program has one of these; a test can run two, a server and a
// client, in one process.
class NetConnection : public QObject {
    Q_OBJECT
public:
    // The most chat held here for a peer that does not read it.
    static constexpr qint64 MaxUnsentBytes = 1024 * 1024;
    // A line that has arrived without its line feed is logged once nothing more has arrived
    // for this long: a peer may send each line as one write with no line feed at all. A line
    // that comes in pieces closer together than this stays one line.
    static constexpr std::chrono::milliseconds QuietTime{200};

    // The settings say, when a game starts, what connection it wants, and at every chat line
    // the name to send it under.
    explicit NetConnection(const Settings &settings, QObject *parent = nullptr);

    void NetInit(SocketControl *socket);

    // Returns once the connection that the settings' GameMode asks for is up, or has
    // failed or been cancelled (logged); in a local game at once.
    void NetStart();
    // The seed obstacle placement uses in client mode, the same in every client game: nothing
    // of the board travels over the connection, so there is no peer's seed to take.
    float NetSeed() const { return 0.0f; }
    void NetAccept(int32_t requestId);
    void NetSend(const QString &text);
    // Hands received chat lines, one or more joined by line feeds, on to the log.
    void NetReceive(const QString &text);

    // Enter in the message line: sends the line of LocalName and the text, and logs it as
    // the peer will show it; false, with the reason logged, when no connection takes it,
    // so that the text can stay where it was typed.
    bool sendChat(const QString &text);

    // Ends the running wait, if any, without a connection.
    void cancelWait();

signals:
    // A line for the log: the module's own "** " lines and the chat lines sent.
    void logLine(const QString &text);
    // Chat lines received, one or more joined by line feeds.
    void chatReceived(const QString &lines);
    // A wait for a connection begins or ends: meanwhile the Game menu is out of use, and a
    // way out of the wait is offered.
    void waitStarted();
    void waitEnded();

private:
    void startServer(int32_t port);
    void startClient(const QString &host, int32_t port);
    void closeEarlierConnection();
    bool awaitConnection(const std::function<bool()> &isUp);
    void runWait(const std::function<bool()> &isUp);
    void wakeWait();
    void failWait(const QString &failure);

    void onConnected();
    void onConnectionEnded(const QString &why);
    bool peerHasStoppedReading(qint64 moreBytes) const;
    void endConnection(const QString &why);
    void startReceiving();
    void receiveSome();
    void receiveLater();
    void endLineAfterQuiet();
    void receiveRest();
    void reportEnd();
    void receiveAll(const QStringList &lines);

    const Settings &m_settings;
    QPointer<SocketControl> m_socket;
    bool Accepted = false;   // a peer was accepted; a later network game starts over
    ChatLineFramer m_framer;
    QByteArray m_unfed;   // taken from the socket, not yet given to the framer
    bool m_receiveQueued = false;   // a later pass of the event loop takes the rest
    QTimer m_quiet;   // restarted by each arrival; ends a line left without its line feed
    std::optional<QString> m_endReason;   // the connection ended; reported once all it sent is taken

    QString m_waitFailure;   // the log line that tells why a wait ended without a connection
    QEventLoop *m_waitLoop = nullptr;   // while a wait runs
};
