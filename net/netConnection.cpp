// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "net/netConnection.h"

#include "core/modDefs.h"
#include "net/socketControl.h"

#include <QEventLoop>

#include <algorithm>
#include <utility>

namespace {

// What one pass of the event loop takes of what has arrived: at most one read buffer of the
// socket, and about this many lines of it, as each line costs the log a block however short
// it is. Enough that the log keeps up with any chat, little enough that a click during a
// flood waits a few milliseconds at most.
constexpr qsizetype PassLines = 1024;
constexpr qsizetype PieceBytes = 2048;   // fed to the framer at a time, between checks of the line count

} // namespace

NetConnection::NetConnection(const Settings &settings, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
{
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(QuietTime);
    connect(&m_quiet, &QTimer::timeout, this, &NetConnection::endLineAfterQuiet);
}

void NetConnection::NetInit(SocketControl *socket)
{
    m_socket = socket;
    connect(socket, &SocketControl::connectionRequest, this, &NetConnection::NetAccept);
    connect(socket, &SocketControl::connected, this, &NetConnection::onConnected);
    connect(socket, &SocketControl::connectFailed, this,
            [this](const QString &why) { failWait(QStringLiteral("** Connecting failed: %1.").arg(why)); });
    connect(socket, &SocketControl::dataArrival, this, &NetConnection::receiveSome);
    connect(socket, &SocketControl::connectionEnded, this, &NetConnection::onConnectionEnded);
    emit logLine(QStringLiteral("** Net module initialised."));
}

void NetConnection::NetStart()
{
    switch (m_settings.GameMode) {
    case ServerGame:
        startServer(m_settings.ServerPort);
        break;
    case ClientGame:
        startClient(m_settings.RemoteAddress, m_settings.ClientPort);
        break;
    default:
        break;   // a local game keeps the connection of an earlier game, and its chat
    }
}

void NetConnection::NetAccept(int32_t requestId)
{
    m_socket->close();   // no longer listening: nobody else can connect
    m_socket->accept(requestId);
    startReceiving();
    Accepted = true;
    emit logLine(QStringLiteral("** Accepted incoming connection."));
    wakeWait();
}

void NetConnection::NetSend(const QString &text)
{
    m_socket->send(ChatLineFramer::encoded(text));
}

void NetConnection::NetReceive(const QString &text)
{
    emit chatReceived(text);
}

void NetConnection::cancelWait()
{
    if (m_waitLoop)
        failWait(QStringLiteral("** Waiting cancelled: no connection was made."));
}

void NetConnection::startServer(int32_t port)
{
    closeEarlierConnection();
    m_socket->setLocalPort(port);
    m_waitFailure.clear();
    const bool listening = m_socket->listen();
    // Port 0 lets the system choose one: the line names that one, which a peer can use.
    const int32_t shownPort = listening && port == 0 ? m_socket->listeningPort() : port;
    emit logLine(QStringLiteral("** Listening for incoming connection at port %1...").arg(shownPort));
    if (!listening)
        m_waitFailure = QStringLiteral("** Listening failed: %1.").arg(m_socket->errorText());
    awaitConnection([this] { return Accepted; });
}

void NetConnection::startClient(const QString &host, int32_t port)
{
    closeEarlierConnection();
    // The port before the host, unlike host:port, as the log's designed text has it. One
    // multi-argument arg(), so a "%1" typed as the address is never substituted.
    emit logLine(QStringLiteral("** Connecting to %1:%2...").arg(QString::number(port), host));
    m_socket->setRemoteHost(host);
    m_socket->setRemotePort(port);
    m_waitFailure.clear();
    m_socket->connectToRemote();
    if (awaitConnection([this] { return m_socket->isConnected(); }))
        emit logLine(QStringLiteral("** Connection established."));
}

// A new network game starts from a fresh connection, so the new peer is the one waited for.
void NetConnection::closeEarlierConnection()
{
    const bool wasConnected = m_socket->isConnected();
    if (wasConnected || m_endReason)
        receiveRest();
    m_socket->close();
    Accepted = false;
    if (wasConnected)
        emit logLine(QStringLiteral("** Closed the connection of the earlier game."));
}

// True when the connection stands; otherwise the failure is logged and the socket closed.
bool NetConnection::awaitConnection(const std::function<bool()> &isUp)
{
    emit waitStarted();
    runWait(isUp);
    const bool up = m_waitFailure.isEmpty();
    if (!up) {
        emit logLine(m_waitFailure);
        m_socket->close();
    }
    emit waitEnded();
    return up;
}

// Window events go on being handled meanwhile. The loop wakes only for what can end the
// wait (the socket's events, the cancel control, Escape), and tests again each time;
// closing the window ends the program, and with it the wait.
void NetConnection::runWait(const std::function<bool()> &isUp)
{
    auto ended = [&] { return isUp() || !m_waitFailure.isEmpty(); };
    QEventLoop loop;
    m_waitLoop = &loop;
    while (!ended())
        loop.exec();
    m_waitLoop = nullptr;
}

void NetConnection::wakeWait()
{
    if (m_waitLoop)
        m_waitLoop->quit();
}

void NetConnection::failWait(const QString &failure)
{
    m_waitFailure = failure;
    wakeWait();
}

void NetConnection::onConnected()
{
    startReceiving();
    wakeWait();
}

void NetConnection::onConnectionEnded(const QString &why)
{
    m_endReason = why;
    receiveSome();
}

bool NetConnection::sendChat(const QString &text)
{
    const QString line = ChatLineFramer::cleaned(m_settings.LocalName + QStringLiteral(":\t") + text);
    if (m_socket->isConnected() && peerHasStoppedReading(ChatLineFramer::encoded(line).size()))
        endConnection(QStringLiteral("The peer has not read the last %1 KiB of chat sent to it").arg(MaxUnsentBytes / 1024));
    if (!m_socket->isConnected()) {
        emit logLine(QStringLiteral("** Message not sent: no connection is open."));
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
    return m_socket->unsentBytes() + moreBytes > MaxUnsentBytes;
}

// Ends the connection from this side: what the peer sent before is logged first.
void NetConnection::endConnection(const QString &why)
{
    receiveRest();
    m_socket->close();
    emit logLine(QStringLiteral("** Connection ended: %1.").arg(why));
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
        m_unfed = m_socket->getData();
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
    if (!m_unfed.isEmpty() || m_socket->hasData())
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
    if (!m_unfed.isEmpty() || m_socket->hasData())
        receiveSome();
    else
        receiveAll(m_framer.finish());
}

// Whatever is still unread when this side closes the connection, all at once.
void NetConnection::receiveRest()
{
    receiveAll(m_framer.feed(std::exchange(m_unfed, {}) + m_socket->getData()));
    if (m_endReason)
        reportEnd();
    else
        receiveAll(m_framer.finish());
}

// The incomplete last line, so nothing that arrived is lost, then why the connection ended.
// A connection that ends before its wait has noticed it was made ends the wait unmade.
void NetConnection::reportEnd()
{
    m_quiet.stop();
    receiveAll(m_framer.finish());
    const QString line = QStringLiteral("** Connection ended: %1.").arg(*std::exchange(m_endReason, std::nullopt));
    if (m_waitLoop)
        failWait(line);
    else
        emit logLine(line);
}

// One log call for all the lines of one pass: the log lays out many lines of one text far
// more cheaply than one line at a time, and a flood arrives as many lines at once. The
// lines hold no line feeds, so each still shows as a line of its own.
void NetConnection::receiveAll(const QStringList &lines)
{
    if (!lines.isEmpty())
        NetReceive(lines.join(QLatin1Char('\n')));
}
