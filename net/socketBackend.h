#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>

// Where a server listens: on every interface, for a peer on another machine, or on the
// loopback only.
enum class ListenAddress { AnyInterface, LoopbackOnly };

// What a socket backend reports, each as it happens, on the user-interface thread.
struct SocketEvents {
    std::function<void(int32_t requestId)> connectionRequested;
    std::function<void()> dataArrived;
    std::function<void()> connected;
    std::function<void(const QString &why)> failed;
    std::function<void()> disconnected;
};

// A TCP server and socket, through Qt Network, which lives in a module of its own (socket/)
// so that the program loads it, and the libraries it needs, only once a game uses the
// network. What the calls mean for a game is SocketControl's business.
class SocketBackend {
public:
    virtual ~SocketBackend() = default;

    // False when the port cannot be had, with the reason in serverError().
    virtual bool listen(ListenAddress address, quint16 port) = 0;
    virtual int32_t listeningPort() const = 0;
    virtual QString serverError() const = 0;
    virtual void stopListening() = 0;

    // Makes the requested connection the socket's; false when it cannot be had.
    virtual bool takeOver(int32_t requestId) = 0;
    virtual void connectToHost(const QString &host, quint16 port) = 0;
    virtual void abort() = 0;
    virtual bool isConnected() const = 0;

    virtual qint64 bytesAvailable() const = 0;
    virtual QByteArray readAll() = 0;
    virtual void write(const QByteArray &bytes) = 0;
    virtual qint64 bytesToWrite() const = 0;
};

// The name of the module's one entry point, which makes its SocketBackend: it reports to
// `events`, and holds at most `readBufferBytes` arrived bytes untaken.
inline constexpr char CreateSocketBackendName[] = "krellumCreateSocketBackend";
using CreateSocketBackend = SocketBackend *(*)(SocketEvents events, qint64 readBufferBytes);
