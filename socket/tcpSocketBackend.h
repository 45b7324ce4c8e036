// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class QTcpServer;
class QTcpSocket;

// Where a server listens: on every interface, for a peer on another machine, or on the
// loopback only.
enum class ListenAddress { AnyInterface, LoopbackOnly };

// What the backend reports, each as it happens, on the user-interface thread.
struct SocketEvents {
    std::function<void(int32_t requestId)> connectionRequested;
    std::function<void()> dataArrived;
    std::function<void()> connected;
    std::function<void(const QString &why)> failed;
    std::function<void()> disconnected;
};

// SocketControl's TCP server and socket, through Qt Network: one QTcpServer that hands each
// request on, and one QTcpSocket for the connection. What the calls mean for a game is
// SocketControl's business.
class TcpSocketBackend {
public:
    // Reports to `events`, and holds at most `readBufferBytes` arrived bytes untaken.
    TcpSocketBackend(SocketEvents events, qint64 readBufferBytes);
    ~TcpSocketBackend();
    TcpSocketBackend(const TcpSocketBackend &) = delete;
    TcpSocketBackend &operator=(const TcpSocketBackend &) = delete;

    // False when the port cannot be had, with the reason in serverError().
    bool listen(ListenAddress address, quint16 port);
    int32_t listeningPort() const;
    QString serverError() const;
    void stopListening();

    // Makes the requested connection the socket's; false when it cannot be had.
    bool takeOver(int32_t requestId);
    void connectToHost(const QString &host, quint16 port);
    void abort();
    bool isConnected() const;

    qint64 bytesAvailable() const;
    QByteArray readAll();
    void write(const QByteArray &bytes);
    qint64 bytesToWrite() const;

private:
    SocketEvents m_events;
    std::unique_ptr<QTcpServer> m_server;
    std::unique_ptr<QTcpSocket> m_socket;
};
