// The socket backend of the socket module: one QTcpServer that hands each request on, and
// one QTcpSocket for the connection, reporting their events to SocketControl.

#include "net/socketBackend.h"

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

QHostAddress hostAddress(ListenAddress address)
{
    return QHostAddress(address == ListenAddress::LoopbackOnly ? QHostAddress::LocalHost : QHostAddress::Any);
}

class TcpSocketBackend : public SocketBackend {
public:
    TcpSocketBackend(SocketEvents events, qint64 readBufferBytes)
        : m_events(std::move(events))
        , m_server([this](qintptr descriptor) { m_events.connectionRequested(int32_t(descriptor)); })
    {
        m_socket.setReadBufferSize(readBufferBytes);
        QObject::connect(&m_socket, &QTcpSocket::readyRead, [this] { m_events.dataArrived(); });
        QObject::connect(&m_socket, &QTcpSocket::connected, [this] { m_events.connected(); });
        QObject::connect(&m_socket, &QTcpSocket::errorOccurred, [this] { m_events.failed(m_socket.errorString()); });
        QObject::connect(&m_socket, &QTcpSocket::disconnected, [this] { m_events.disconnected(); });
    }

    // A connection that goes with the backend is not reported to an owner that is going too.
    ~TcpSocketBackend() override { m_socket.disconnect(); }

    bool listen(ListenAddress address, quint16 port) override { return m_server.listen(hostAddress(address), port); }
    int32_t listeningPort() const override { return m_server.serverPort(); }
    QString serverError() const override { return m_server.errorString(); }
    void stopListening() override { m_server.close(); }

    bool takeOver(int32_t requestId) override { return m_socket.setSocketDescriptor(requestId); }
    void connectToHost(const QString &host, quint16 port) override { m_socket.connectToHost(host, port); }
    void abort() override { m_socket.abort(); }
    bool isConnected() const override { return m_socket.state() == QAbstractSocket::ConnectedState; }

    qint64 bytesAvailable() const override { return m_socket.bytesAvailable(); }
    QByteArray readAll() override { return m_socket.readAll(); }
    void write(const QByteArray &bytes) override { m_socket.write(bytes); }
    qint64 bytesToWrite() const override { return m_socket.bytesToWrite(); }

private:
    SocketEvents m_events;
    RequestServer m_server;
    QTcpSocket m_socket;
};

} // namespace

extern "C" Q_DECL_EXPORT SocketBackend *krellumCreateSocketBackend(SocketEvents events, qint64 readBufferBytes)
{
    return new TcpSocketBackend(std::move(events), readBufferBytes);
}
