#include "net/socketControl.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <functional>

namespace {

bool isPortNumber(int32_t port)
{
    return port >= 0 && port <= 65535;
}

QString portRangeError()
{
    return QStringLiteral("The port is outside 0 to 65535");
}

// Hands each incoming request on as its descriptor instead of queueing a socket for it,
// so that the owner decides which one request becomes the connection.
class RequestServer : public QTcpServer {
public:
    RequestServer(QObject *parent, std::function<void(qintptr)> onRequest)
        : QTcpServer(parent)
        , m_onRequest(std::move(onRequest))
    {
    }

protected:
    void incomingConnection(qintptr descriptor) override { m_onRequest(descriptor); }

private:
    std::function<void(qintptr)> m_onRequest;
};

} // namespace

SocketControl::SocketControl(QObject *parent, const QHostAddress &listenAddress)
    : QObject(parent)
    , m_listenAddress(listenAddress)
    , m_server(new RequestServer(this, [this](qintptr descriptor) { emit connectionRequest(int32_t(descriptor)); }))
    , m_socket(new QTcpSocket(this))
{
    m_socket->setReadBufferSize(ReadBufferBytes);
    connect(m_socket, &QTcpSocket::readyRead, this, &SocketControl::dataArrival);
    connect(m_socket, &QTcpSocket::connected, this, [this] {
        m_attempting = false;
        m_connected = true;
        emit connected();
    });
    connect(m_socket, &QTcpSocket::errorOccurred, this, &SocketControl::onError);
    connect(m_socket, &QTcpSocket::disconnected, this, &SocketControl::onDisconnected);
}

void SocketControl::setLocalPort(int32_t port)
{
    m_localPort = port;
}

bool SocketControl::listen()
{
    if (!isPortNumber(m_localPort)) {
        m_errorText = portRangeError();
        return false;
    }
    if (m_server->listen(m_listenAddress, quint16(m_localPort)))
        return true;
    m_errorText = m_server->errorString();
    return false;
}

int32_t SocketControl::listeningPort() const
{
    return m_server->serverPort();
}

QString SocketControl::errorText() const
{
    return m_errorText;
}

void SocketControl::close()
{
    m_server->close();
    // Cleared first: aborting our own connection is not the peer ending it.
    m_attempting = false;
    m_connected = false;
    m_socket->abort();
}

void SocketControl::accept(int32_t requestId)
{
    m_endReason.clear();
    m_connected = m_socket->setSocketDescriptor(requestId);
}

void SocketControl::setRemoteHost(const QString &host)
{
    m_remoteHost = host;
}

void SocketControl::setRemotePort(int32_t port)
{
    m_remotePort = port;
}

void SocketControl::connectToRemote()
{
    m_endReason.clear();
    m_attempting = true;
    if (isPortNumber(m_remotePort)) {
        m_socket->connectToHost(m_remoteHost, quint16(m_remotePort));
        return;
    }
    // Reported like any other failed attempt: after the call, as an event.
    QMetaObject::invokeMethod(this, [this] {
        if (!m_attempting)
            return;
        m_attempting = false;
        emit connectFailed(portRangeError());
    }, Qt::QueuedConnection);
}

bool SocketControl::isConnected() const
{
    return m_socket->state() == QAbstractSocket::ConnectedState;
}

void SocketControl::send(const QByteArray &bytes)
{
    m_socket->write(bytes);
}

qint64 SocketControl::unsentBytes() const
{
    return m_socket->bytesToWrite();
}

bool SocketControl::hasData() const
{
    return m_socket->bytesAvailable() > 0;
}

QByteArray SocketControl::getData()
{
    return m_socket->readAll();
}

void SocketControl::onError()
{
    if (m_connected) {
        m_endReason = m_socket->errorString();
    } else if (m_attempting) {
        m_attempting = false;
        emit connectFailed(m_socket->errorString());
    }
}

void SocketControl::onDisconnected()
{
    if (!m_connected)
        return;
    m_connected = false;
    emit connectionEnded(m_endReason.isEmpty() ? QStringLiteral("The remote host closed the connection") : m_endReason);
}
