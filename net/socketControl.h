// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include "socket/tcpSocketBackend.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

// The main window's TCP socket, sckMain: one object that listens, accepts and carries the
// one connection, with its events delivered on the user-interface thread. Its operations
// are those the network module relies on; what they mean for a game is the module's business.
//
// The Qt Network server and socket behind it are made by the first operation that needs
// them (listen, connectToRemote, accept): a local game makes none. Until then this is a
// socket that is closed and connected to nothing.
class SocketControl : public QObject {
    Q_OBJECT
public:
    // The most arrived bytes the socket holds untaken. However fast a peer sends, the rest
    // waits in the system's buffers, and by TCP's flow control in the peer's, instead of in
    // this program's memory.
    static constexpr qint64 ReadBufferBytes = 64 * 1024;

    // A game is hosted for a peer on another machine, so listening covers every interface
    // unless told otherwise (tests keep to the loopback).
    explicit SocketControl(QObject *parent = nullptr, ListenAddress listenAddress = ListenAddress::AnyInterface);

    void setLocalPort(int32_t port);
    // Starts taking connection requests and returns at once; false when the port cannot be
    // had, with the reason in errorText().
    bool listen();
    // The port being listened on: the system's choice when the local port was 0.
    int32_t listeningPort() const;
    QString errorText() const;

    // Ends listening, any connection attempt and any connection; allowed in any state.
    void close();
    // Takes over the requested connection: connected, no longer listening.
    void accept(int32_t requestId);

    void setRemoteHost(const QString &host);
    void setRemotePort(int32_t port);
    // Starts the connection attempt and returns at once; connected() or connectFailed() follows.
    void connectToRemote();

    bool isConnected() const;
    bool hasData() const;
    void send(const QByteArray &bytes);
    // What was sent and is still held here because the peer has not taken it yet.
    qint64 unsentBytes() const;
    // All data that has arrived and not yet been taken: at most ReadBufferBytes.
    QByteArray getData();

signals:
    void connectionRequest(int32_t requestId);
    void dataArrival();
    void connected();
    void connectFailed(const QString &why);
    // The peer closed its end or the connection broke; its last data can still be taken.
    void connectionEnded(const QString &why);

private:
    TcpSocketBackend &backend();
    SocketEvents events();
    void failAttemptLater(const QString &why);
    void onConnected();
    void onError(const QString &why);
    void onDisconnected();

    ListenAddress m_listenAddress;
    std::unique_ptr<TcpSocketBackend> m_backend;   // once an operation has needed it
    int32_t m_localPort = 0;
    QString m_remoteHost;
    int32_t m_remotePort = 0;
    QString m_errorText;
    bool m_attempting = false;   // between connectToRemote() and its outcome
    bool m_connected = false;    // a connection stands that was neither closed here nor reported ended
    QString m_endReason;
};
