// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "net/netConnection.h"

#include "core/modDefs.h"
#include "core/settingBounds.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <algorithm>
#include <utility>

namespace {

// What one pass of the event loop takes of what has arrived: at most one read buffer of the
// socket, and about this many lines of it, as each line costs the log a block however short
// it is. Enough that the log keeps up with any chat, little enough that a click during a
// flood waits a few milliseconds at most.
constexpr qsizetype PassLines = 1024;
constexpr qsizetype PieceBytes = 2048;   // fed to the framer at a time, between checks of the line count

// Hands each incoming request on as its descriptor instead of queueing a socket for it, so
// that the module's one socket takes over the one request that becomes the connection.
class RequestServer : public QTcpServer {
public:
    RequestServer(std::function<void(qintptr)> onRequest, QObject *parent)
        : QTcpServer(parent)
        , m_onRequest(std::move(onRequest))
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

QString portRangeError()
{
    //: Completes "** Connecting failed: %1."; %1: the ports that may be given, such as "0 to 65535".
    return NetConnection::tr("The port is outside %1").arg(settingBounds::portText());
}

} // namespace

NetConnection::NetConnection(const Settings &settings, ListenAddress listenAddress, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_listenAddress(listenAddress)
{
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(QuietTime);
    connect(&m_quiet, &QTimer::timeout, this, &NetConnection::endLineAfterQuiet);
}

// A connection that goes with the module is not reported to a module that is going too.
NetConnection::~NetConnection()
{
    if (m_socket)
        m_socket->disconnect(this);
}

void NetConnection::makeSockets()
{
    if (m_socket)
        return;
    m_server = new RequestServer([this](qintptr requestId) { NetAccept(requestId); }, this);
    m_socket = new QTcpSocket(this);
    m_socket->setReadBufferSize(ReadBufferBytes);
    connect(m_socket, &QTcpSocket::readyRead, this, &NetConnection::receiveSome);
    connect(m_socket, &QTcpSocket::connected, this, &NetConnection::onConnected);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &NetConnection::onSocketError);
    connect(m_socket, &QTcpSocket::disconnected, this, &NetConnection::onDisconnected);
}

void NetConnection::NetInit()
{
    emit logLine(tr("** Net module initialised."));
}

void NetConnection::NetStart(std::function<void()> ready)
{
    switch (m_settings.GameMode) {
    case ServerGame:
        startServer(m_settings.ServerPort);
        beginWait(Wait::ForPeer, std::move(ready));
        break;
    case ClientGame:
        startClient(m_settings.RemoteAddress, m_settings.ClientPort);
        beginWait(Wait::ForServer, std::move(ready));
        break;
    default:
        ready();   // a local game keeps the connection of an earlier game, and its chat
        break;
    }
}

void NetConnection::NetAccept(qintptr requestId)
{
    closeSocket();   // no longer listening: nobody else can connect
    m_breakReason.clear();
    m_connected = m_socket->setSocketDescriptor(requestId);
    startReceiving();
    Accepted = true;
    emit logLine(tr("** Accepted incoming connection."));
    if (m_wait == Wait::ForPeer)
        endWait();
}

void NetConnection::NetSend(const QString &text)
{
    if (m_socket)
        m_socket->write(ChatLineFramer::encoded(text));
}

void NetConnection::NetReceive(const QString &text)
{
    emit chatReceived(text);
}

void NetConnection::cancelWait()
{
    if (m_wait != Wait::None)
        failWait(tr("** Waiting cancelled: no connection was made."));
}

bool NetConnection::isConnected() const
{
    return m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
}

int32_t NetConnection::listeningPort() const
{
    return m_server ? m_server->serverPort() : 0;
}

void NetConnection::startServer(int32_t port)
{
    closeEarlierConnection();
    m_waitFailure.clear();
    const QString refusal = listen(port);
    // Port 0 lets the system choose one: the line names that one, which a peer can use.
    const int32_t shownPort = refusal.isEmpty() && port == 0 ? listeningPort() : port;
    emit logLine(tr("** Listening for incoming connection at port %1...").arg(shownPort));
    //: %1: why, as the system or Qt tells it.
    if (!refusal.isEmpty())
        m_waitFailure = tr("** Listening failed: %1.").arg(refusal);
}

// Starts taking connection requests and returns at once; why the port cannot be had, or
// nothing.
QString NetConnection::listen(int32_t port)
{
    if (!settingBounds::isPort(port))
        return portRangeError();
    makeSockets();
    if (m_server->listen(hostAddress(m_listenAddress), quint16(port)))
        return {};
    return m_server->errorString();
}

void NetConnection::startClient(const QString &host, int32_t port)
{
    closeEarlierConnection();
    // The port before the host, unlike host:port, as the log's designed text has it. One
    // multi-argument arg(), so a "%1" typed as the address is never substituted.
    //: %1: the port; %2: the server's address, as typed. The order is the game's own.
    emit logLine(tr("** Connecting to %1:%2...").arg(QString::number(port), host));
    m_waitFailure.clear();
    connectToServer(host, port);
}

// Starts the connection attempt and returns at once; its outcome comes as an event.
void NetConnection::connectToServer(const QString &host, int32_t port)
{
    m_breakReason.clear();
    m_attempting = true;
    if (settingBounds::isPort(port)) {
        makeSockets();
        m_socket->connectToHost(host, quint16(port));
        return;
    }
    // Told like any other failed attempt: after the call, from the event loop.
    QMetaObject::invokeMethod(this, [this] {
        if (!std::exchange(m_attempting, false))
            return;
        failWait(tr("** Connecting failed: %1.").arg(portRangeError()));
    }, Qt::QueuedConnection);
}

// A new network game starts from a fresh connection, so the new peer is the one waited for.
void NetConnection::closeEarlierConnection()
{
    const bool wasConnected = isConnected();
    if (wasConnected || m_endReason)
        receiveRest();
    closeSocket();
    Accepted = false;
    if (wasConnected)
        emit logLine(tr("** Closed the connection of the earlier game."));
}

// Ends listening, any connection attempt and any connection; allowed in any state.
void NetConnection::closeSocket()
{
    if (!m_socket)
        return;   // nothing was ever opened
    m_server->close();
    // Cleared first: aborting our own connection is not the peer ending it.
    m_attempting = false;
    m_connected = false;
    m_socket->abort();
}

// Meanwhile window events go on being handled: the wait ends with the event that brings the
// connection, tells of its failure, or cancels it. Closing the window ends the program, and
// with it the wait.
void NetConnection::beginWait(Wait wait, std::function<void()> ready)
{
    m_wait = wait;
    m_ready = std::move(ready);
    emit waitStarted();
    if (!m_waitFailure.isEmpty())
        endWait();   // the port could not be had, or the attempt failed at once
}

// The connection stands, or the failure is logged and the socket closed; then the game goes on.
void NetConnection::endWait()
{
    const Wait ended = std::exchange(m_wait, Wait::None);
    const bool up = m_waitFailure.isEmpty();
    if (!up) {
        emit logLine(m_waitFailure);
        closeSocket();
    }
    emit waitEnded();
    if (up && ended == Wait::ForServer)
        emit logLine(tr("** Connection established."));
    std::exchange(m_ready, {})();
}

void NetConnection::failWait(const QString &failure)
{
    m_waitFailure = failure;
    if (m_wait != Wait::None)
        endWait();
}

void NetConnection::onConnected()
{
    m_attempting = false;
    m_connected = true;
    startReceiving();
    if (m_wait == Wait::ForServer)
        endWait();
}

void NetConnection::onSocketError()
{
    //: %1: why, as the system or Qt tells it.
    const QString why = m_socket->errorString();
    if (m_connected)
        m_breakReason = why;
    else if (std::exchange(m_attempting, false))
        failWait(tr("** Connecting failed: %1.").arg(why));
}

// The peer closed its end or the connection broke; its last data can still be taken.
void NetConnection::onDisconnected()
{
    if (!std::exchange(m_connected, false))
        return;
    //: Completes "** Connection ended: %1.".
    onConnectionEnded(m_breakReason.isEmpty() ? tr("The remote host closed the connection") : m_breakReason);
}

void NetConnection::onConnectionEnded(const QString &why)
{
    m_endReason = why;
    receiveSome();
}

bool NetConnection::sendChat(const QString &text)
{
    const QString line = ChatLineFramer::cleaned(m_settings.LocalName + QStringLiteral(":\t") + text);
    //: Completes "** Connection ended: %1."; %1: a number of kibibytes.
    if (isConnected() && peerHasStoppedReading(ChatLineFramer::encoded(line).size()))
        endConnection(tr("The peer has not read the last %1 KiB of chat sent to it").arg(MaxUnsentBytes / 1024));
    if (!isConnected()) {
        emit logLine(tr("** Message not sent: no connection is open."));
        return false;
    }
    NetSend(line);
    emit logLine(ChatLineFramer::asReceived(line));   // as the peer will show it
    return true;
}

// A peer that does not read leaves what is sent waiting here; past a bound the connection
// is given up rather than holding more for it.
bool NetConnection::peerHasStoppedReading(qint64 moreBytes) const
{
    return m_socket->bytesToWrite() + moreBytes > MaxUnsentBytes;
}

// Ends the connection from this side: what the peer sent before is logged first.
void NetConnection::endConnection(const QString &why)
{
    receiveRest();
    closeSocket();
    //: %1: why, such as "The remote host closed the connection".
    emit logLine(tr("** Connection ended: %1.").arg(why));
}

bool NetConnection::hasData() const
{
    return m_socket && m_socket->bytesAvailable() > 0;
}

// All that has arrived and not yet been taken: at most ReadBufferBytes.
QByteArray NetConnection::takeArrived()
{
    return m_socket ? m_socket->readAll() : QByteArray();
}

void NetConnection::startReceiving()
{
    m_quiet.stop();
    m_framer = {};
    m_unfed.clear();
    m_endReason.reset();
}

// Gives the framer what has arrived, piece by piece, until this pass's share of lines is
// used up, and leaves the rest to a later pass of the event loop, so that a flood never
// holds up clicks and repaints. Once all that an ended connection sent is taken, its end is
// reported.
void NetConnection::receiveSome()
{
    if (m_unfed.isEmpty())
        m_unfed = takeArrived();
    QStringList lines;
    qsizetype fed = 0;
    while (fed < m_unfed.size() && lines.size() < PassLines) {
        const qsizetype piece = std::min(PieceBytes, m_unfed.size() - fed);
        lines += m_framer.feed(QByteArrayView(m_unfed).sliced(fed, piece));
        fed += piece;
    }
    m_unfed.remove(0, fed);
    m_quiet.start();
    receiveAll(lines);
    if (!m_unfed.isEmpty() || hasData())
        receiveLater();
    else if (m_endReason)
        reportEnd();
}

void NetConnection::receiveLater()
{
    if (m_receiveQueued)
        return;
    m_receiveQueued = true;
    QMetaObject::invokeMethod(this, [this] {
        m_receiveQueued = false;
        receiveSome();
    }, Qt::QueuedConnection);
}

// Nothing has arrived for QuietTime, and all that did is taken: the line still waiting for
// its line feed is whole. What was taken from the socket but not yet framed, or waits in it,
// is still arriving.
void NetConnection::endLineAfterQuiet()
{
    if (!m_unfed.isEmpty() || hasData())
        receiveSome();
    else
        receiveAll(m_framer.finish());
}

// Whatever is still unread when this side closes the connection, all at once.
void NetConnection::receiveRest()
{
    receiveAll(m_framer.feed(std::exchange(m_unfed, {}) + takeArrived()));
    if (m_endReason)
        reportEnd();
    else
        receiveAll(m_framer.finish());
}

// The incomplete last line, so nothing that arrived is lost, then why the connection ended.
void NetConnection::reportEnd()
{
    m_quiet.stop();
    receiveAll(m_framer.finish());
    emit logLine(tr("** Connection ended: %1.").arg(*std::exchange(m_endReason, std::nullopt)));
}

// One log call for all the lines of one pass: the log lays out many lines of one text far
// more cheaply than one line at a time, and a flood arrives as many lines at once. The
// lines hold no line feeds, so each still shows as a line of its own.
void NetConnection::receiveAll(const QStringList &lines)
{
    if (!lines.isEmpty())
        NetReceive(lines.join(QLatin1Char('\n')));
}
