// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include "net/chatLineFramer.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

class QTcpServer;
class QTcpSocket;
struct Settings;

// Where a server listens: on every interface, for a peer on another machine, or on the
// loopback only.
enum class ListenAddress { AnyInterface, LoopbackOnly };

// The network module (modNet) with its socket, sckMain: the one TCP server and socket that
// listen, accept and carry the connection, Accepted, the chat lines going out and coming in,
// and the wait for a connection. It tells the rest of the program what the user must see
// through its signals. The program has one of these; a test can run two, a server and a
// client, in one process.
//
// The server and the socket are made by the first game that needs them: a local game makes
// none.
class NetConnection : public QObject {
    Q_OBJECT
public:
    // The most chat held here for a peer that does not read it.
    static constexpr qint64 MaxUnsentBytes = qint64{1024} * 1024;
    // The most arrived bytes the socket holds untaken. However fast a peer sends, the rest
    // waits in the system's buffers, and by TCP's flow control in the peer's, instead of in
    // this program's memory.
    static constexpr qint64 ReadBufferBytes = qint64{64} * 1024;
    // A line that has arrived without its line feed is logged once nothing more has arrived
    // for this long: a peer may send each line as one write with no line feed at all. A line
    // that comes in pieces closer together than this stays one line.
    static constexpr std::chrono::milliseconds QuietTime{200};

    // The settings say, when a game starts, what connection it wants, and at every chat line
    // the name to send it under. A game is hosted for a peer on another machine, so a server
    // listens on every interface unless told otherwise (tests keep to the loopback).
    explicit NetConnection(const Settings &settings, ListenAddress listenAddress = ListenAddress::AnyInterface,
                           QObject *parent = nullptr);
    ~NetConnection() override;

    void NetInit();

    // Sets up the connection that the settings' GameMode asks for and returns at once; ready
    // runs when the wait for it is over: connected, failed or cancelled (logged). In a local
    // game there is nothing to wait for, and ready runs before NetStart returns.
    void NetStart(std::function<void()> ready);
    // The seed obstacle placement uses in client mode, the same in every client game: nothing
    // of the board travels over the connection, so there is no peer's seed to take.
    float NetSeed() const { return 0.0f; }
    void NetSend(const QString &text);
    // Hands received chat lines, one or more joined by line feeds, on to the log.
    void NetReceive(const QString &text);

    // Enter in the message line: sends the line of LocalName and the text, and logs it as
    // the peer will show it; false, with the reason logged, when no connection takes it,
    // so that the text can stay where it was typed.
    bool sendChat(const QString &text);

    // Ends the running wait, if any, without a connection.
    void cancelWait();

    bool isConnected() const;
    // The port being listened on: the system's choice when the server port was 0.
    int32_t listeningPort() const;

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
    enum class Wait { None, ForPeer, ForServer };

    void makeSockets();
    void NetAccept(qintptr requestId);
    void startServer(int32_t port);
    QString listen(int32_t port);
    void startClient(const QString &host, int32_t port);
    void connectToServer(const QString &host, int32_t port);
    void closeEarlierConnection();
    void closeSocket();
    void beginWait(Wait wait, std::function<void()> ready);
    void endWait();
    void failWait(const QString &failure);

    void onConnected();
    void onSocketError();
    void onDisconnected();
    void onConnectionEnded(const QString &why);
    bool peerHasStoppedReading(qint64 moreBytes) const;
    void endConnection(const QString &why);
    void startReceiving();
    bool hasData() const;
    QByteArray takeArrived();
    void receiveSome();
    void receiveLater();
    void endLineAfterQuiet();
    void receiveRest();
    void reportEnd();
    void receiveAll(const QStringList &lines);

    const Settings &m_settings;
    ListenAddress m_listenAddress;
    QTcpServer *m_server = nullptr;   // children, once a game has needed them
    QTcpSocket *m_socket = nullptr;
    bool Accepted = false;   // a peer was accepted; a later network game starts over
    bool m_attempting = false;   // a client's attempt to connect is under way
    bool m_connected = false;    // a connection stands that was neither closed here nor reported ended
    QString m_breakReason;       // why a standing connection broke, once the socket has said

    ChatLineFramer m_framer;
    QByteArray m_unfed;   // taken from the socket, not yet given to the framer
    bool m_receiveQueued = false;   // a later pass of the event loop takes the rest
    QTimer m_quiet;   // restarted by each arrival; ends a line left without its line feed
    std::optional<QString> m_endReason;   // the connection ended; reported once all it sent is taken

    Wait m_wait = Wait::None;
    std::function<void()> m_ready;   // what the game does once the wait is over
    QString m_waitFailure;   // the log line that tells why a wait ended without a connection
};
