// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "socket/tcpSocketBackend.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <utility>

namespace {

// Hands each incoming request on as its descriptor instead of queueing a socket for it,
// so that the owner decides which one request becomes the connection.
class RequestServer : public QTcpServer {
public:
    explicit RequestServer(std::function<void(qintptr)> onRequest)
        : m_onRequest(std::move(onRequest))
    {
    }

protected:
    void incomingConnection(qintptr descriptor) override { m_onRequest(descriptor); }

private:
    std::function<void(qintptr)> m_onRequest;
};

// Any is Qt's dual-stack address, which takes IPv4 and IPv6 peers; LocalHost is the IPv4 loopback,
// 127.0.0.1.
QHostAddress hostAddress(ListenAddress address)
{
    return QHostAddress(address == ListenAddress::LoopbackOnly ? QHostAddress::LocalHost : QHostAddress::Any);
}

} // namespace

// The descriptor of an incoming connection serves as its request id, which takeOver() later gives
// to the socket. The callbacks capture this, so the object must stay where it was built.
TcpSocketBackend::TcpSocketBackend(SocketEvents events, qint64 readBufferBytes)
    : m_events(std::move(events))
    , m_server(std::make_unique<RequestServer>(
          [this](qintptr descriptor) { m_events.connectionRequested(int32_t(descriptor)); }))
    , m_socket(std::make_unique<QTcpSocket>())
{
    QTcpSocket *socket = m_socket.get();
    socket->setReadBufferSize(readBufferBytes);
    QObject::connect(socket, &QTcpSocket::readyRead, [this] { m_events.dataArrived(); });
    QObject::connect(socket, &QTcpSocket::connected, [this] { m_events.connected(); });
    QObject::connect(socket, &QTcpSocket::errorOccurred, [this] { m_events.failed(m_socket->errorString()); });
    QObject::connect(socket, &QTcpSocket::disconnected, [this] { m_events.disconnected(); });
}

// A connection that goes with the backend is not reported to an owner that is going too.
TcpSocketBackend::~TcpSocketBackend()
{
    // Destroying a connected QTcpSocket emits disconnected, which would call back into a
    // SocketControl already being destroyed.
    m_socket->disconnect();
}

bool TcpSocketBackend::listen(ListenAddress address, quint16 port)
{
    // With port 0 the system picks a free port, and listeningPort() then tells which.
    return m_server->listen(hostAddress(address), port);
}

int32_t TcpSocketBackend::listeningPort() const
{
    return m_server->serverPort();
}

QString TcpSocketBackend::serverError() const
{
    return m_server->errorString();
}

void TcpSocketBackend::stopListening()
{
    // Stops new requests only; a connection already taken over is a separate socket and goes on.
    m_server->close();
}

bool TcpSocketBackend::takeOver(int32_t requestId)
{
    // Puts the socket into the connected state at once, without emitting connected.
    return m_socket->setSocketDescriptor(requestId);
}

void TcpSocketBackend::connectToHost(const QString &host, quint16 port)
{
    m_socket->connectToHost(host, port);
}

void TcpSocketBackend::abort()
{
    // Drops unsent bytes too, where disconnectFromHost() would first wait to write them.
    m_socket->abort();
}

bool TcpSocketBackend::isConnected() const
{
    // Looking up the host, connecting and closing all count as not connected.
    return m_socket->state() == QAbstractSocket::ConnectedState;
}

qint64 TcpSocketBackend::bytesAvailable() const
{
    return m_socket->bytesAvailable();
}

QByteArray TcpSocketBackend::readAll()
{
    return m_socket->readAll();
}

void TcpSocketBackend::write(const QByteArray &bytes)
{
    // Returns without waiting for the peer: what the system does not take yet stays in Qt's buffer
    // and counts in bytesToWrite(), which NetConnection checks before it sends chat.
    m_socket->write(bytes);
}

qint64 TcpSocketBackend::bytesToWrite() const
{
    return m_socket->bytesToWrite();
}
