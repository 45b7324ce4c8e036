// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "net/socketControl.h"

#include "core/settingBounds.h"

namespace {

QString portRangeError()
{
    return QStringLiteral("The port is outside ") + settingBounds::portText();
}

} // namespace

SocketControl::SocketControl(QObject *parent, ListenAddress listenAddress)
    : QObject(parent)
    , m_listenAddress(listenAddress)
{
}

// Creates the backend on first use. The queries below test m_backend instead of calling this, so
// asking about a socket that was never opened loads nothing.
TcpSocketBackend &SocketControl::backend()
{
    if (!m_backend)
        m_backend = std::make_unique<TcpSocketBackend>(events(), ReadBufferBytes);
    return *m_backend;
}

SocketEvents SocketControl::events()
{
    // Requests and data pass straight on as signals. The other three go through handlers, because
    // m_attempting and m_connected decide whether they are reported at all.
    return {
        .connectionRequested = [this](int32_t requestId) { emit connectionRequest(requestId); },
        .dataArrived = [this] { emit dataArrival(); },
        .connected = [this] { onConnected(); },
        .failed = [this](const QString &why) { onError(why); },
        .disconnected = [this] { onDisconnected(); },
    };
}

void SocketControl::setLocalPort(int32_t port)
{
    m_localPort = port;
}

bool SocketControl::listen()
{
    // The check comes before the narrowing to 16 bits, which would turn 65537 into port 1.
    if (!settingBounds::isPort(m_localPort)) {
        m_errorText = portRangeError();
        return false;
    }
    TcpSocketBackend &socket = backend();
    if (socket.listen(m_listenAddress, quint16(m_localPort)))
        return true;
    // Kept until the next failure, since a later success does not clear it; read it right after
    // listen() returns false.
    m_errorText = socket.serverError();
    return false;
}

int32_t SocketControl::listeningPort() const
{
    return m_backend ? m_backend->listeningPort() : 0;
}

QString SocketControl::errorText() const
{
    return m_errorText;
}

void SocketControl::close()
{
    if (!m_backend)
        return;   // nothing was ever opened
    m_backend->stopListening();
    // Cleared first: aborting our own connection is not the peer ending it.
    m_attempting = false;
    m_connected = false;
    // Qt emits disconnected from inside abort(), so onDisconnected() runs before this returns.
    // Arrived data not yet taken is lost here, so a caller that wants it calls getData() first.
    m_backend->abort();
}

void SocketControl::accept(int32_t requestId)
{
    m_endReason.clear();
    // No connected event follows a takeover, so the state comes from the result. Any close() has
    // to come before this call, as it would abort the new connection.
    m_connected = backend().takeOver(requestId);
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
    // Set before the attempt starts, because onError() and failAttemptLater() drop a failure while
    // this is false.
    m_attempting = true;
    if (settingBounds::isPort(m_remotePort))
        backend().connectToHost(m_remoteHost, quint16(m_remotePort));
    else
        failAttemptLater(portRangeError());
}

// Reported like any other failed attempt: after the call, as an event.
void SocketControl::failAttemptLater(const QString &why)
{
    QMetaObject::invokeMethod(this, [this, why] {
        // A close() between the call and this event has given the attempt up, and its failure is
        // then not reported.
        if (!m_attempting)
            return;
        m_attempting = false;
        emit connectFailed(why);
    }, Qt::QueuedConnection);
}

bool SocketControl::isConnected() const
{
    // Asks the socket itself; m_connected instead tells whether an ending would still have to be
    // reported.
    return m_backend && m_backend->isConnected();
}

void SocketControl::send(const QByteArray &bytes)
{
    if (m_backend)
        m_backend->write(bytes);
}

qint64 SocketControl::unsentBytes() const
{
    return m_backend ? m_backend->bytesToWrite() : 0;
}

bool SocketControl::hasData() const
{
    return m_backend && m_backend->bytesAvailable() > 0;
}

QByteArray SocketControl::getData()
{
    return m_backend ? m_backend->readAll() : QByteArray();
}

void SocketControl::onConnected()
{
    m_attempting = false;
    m_connected = true;
    emit connected();
}

void SocketControl::onError(const QString &why)
{
    // On a standing connection Qt signals the error first and disconnected after it, so the reason
    // is stored for onDisconnected() to report. An error with neither flag set, as after close(),
    // is dropped.
    if (m_connected) {
        m_endReason = why;
    } else if (m_attempting) {
        m_attempting = false;
        emit connectFailed(why);
    }
}

void SocketControl::onDisconnected()
{
    if (!m_connected)
        return;
    // Cleared before the signal, so that a slot calling close() or starting a new attempt finds
    // this connection already over.
    m_connected = false;
    emit connectionEnded(m_endReason.isEmpty() ? QStringLiteral("The remote host closed the connection") : m_endReason);
}
