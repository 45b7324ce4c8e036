#pragma once

#include "chatLineFramer.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class QEventLoop;
class QLineEdit;
class QWidget;
class SocketControl;
class WaitCancelButton;
struct Settings;

// The network module's state and operations: the socket, Accepted, the chat lines going
// out and coming in, and the waits for a connection. The program has one of these; a test
// can run two, a server and a client, in one process.
class NetConnection : public QObject {
    Q_OBJECT
public:
    // What the module uses of the main window, which it cannot include.
    struct Window {
        std::function<void()> Suspend = [] {};
        std::function<void()> Continue = [] {};
        QLineEdit *txtCommand = nullptr;   // Enter there sends the chat line
        QWidget *board = nullptr;          // the wait's cancel control shows over it
    };

    // The most chat held here for a peer that does not read it.
    static constexpr qint64 MaxUnsentBytes = 1024 * 1024;

    explicit NetConnection(std::function<void(const QString &)> logLine);

    void NetInit(SocketControl *socket);
    void bindWindow(const Window &window);

    // Returns once the connection that the settings' GameMode asks for is up, or has
    // failed or been cancelled (logged); in a local game at once.
    void NetStart(const Settings &settings);
    void NetAccept(int32_t requestId);
    void NetSend(const QString &text);
    // Logs received chat lines, one or more joined by line feeds.
    void NetReceive(const QString &text);

    // Ends the running wait, if any, without a connection.
    void cancelWait();

private:
    void startServer(int32_t port);
    void startClient(const QString &host, int32_t port);
    void closeEarlierConnection();
    bool awaitConnection(const std::function<bool()> &isUp);
    void runWait(const std::function<bool()> &isUp);
    void wakeWait();
    void failWait(const QString &failure);

    void onConnected();
    void onConnectionEnded(const QString &why);
    void onEnter();
    bool peerHasStoppedReading(qint64 moreBytes) const;
    void endConnection(const QString &why);
    void startReceiving();
    void receiveSome();
    void receiveLater();
    void receiveRest();
    void reportEnd();
    void receiveAll(const QStringList &lines);

    std::function<void(const QString &)> m_logLine;
    QPointer<SocketControl> m_socket;
    Window m_window;
    QPointer<WaitCancelButton> m_cancelButton;
    bool Accepted = false;   // a peer was accepted; a later network game starts over
    ChatLineFramer m_framer;
    QByteArray m_unfed;   // taken from the socket, not yet given to the framer
    bool m_receiveQueued = false;   // a later pass of the event loop takes the rest
    std::optional<QString> m_endReason;   // the connection ended; reported once all it sent is taken

    QString m_waitFailure;   // the log line that tells why a wait ended without a connection
    QEventLoop *m_waitLoop = nullptr;   // while a wait runs
};
