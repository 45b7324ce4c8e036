// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "core/modDefs.h"
#include "net/chatLineFramer.h"
#include "net/netConnection.h"
#include "startGame.h"

#include <QHostAddress>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <functional>

namespace {

// The texts the tests compare word for word with the log. The two in brackets come from Side and
// not from the module; they put the start and end of a wait in order with the module's own lines.
const QString initialised = QStringLiteral("** Net module initialised.");
const QString waitStarted = QStringLiteral("[wait started]");
const QString waitEnded = QStringLiteral("[wait ended]");
const QString accepted = QStringLiteral("** Accepted incoming connection.");
const QString established = QStringLiteral("** Connection established.");
const QString notSent = QStringLiteral("** Message not sent: no connection is open.");
const QString cancelled = QStringLiteral("** Waiting cancelled: no connection was made.");
const QString peerClosed = QStringLiteral("** Connection ended: The remote host closed the connection.");
const QString closedEarlier = QStringLiteral("** Closed the connection of the earlier game.");

QString listeningAt(quint16 port)
{
    return QStringLiteral("** Listening for incoming connection at port %1...").arg(port);
}

// The port a server's log says it listens on, as a user would read it there.
quint16 portInLog(const QStringList &log)
{
    // Anchored at both ends, so a chat line that merely quotes the text does not match. The first
    // match wins: on a side that has listened twice this is the earlier port.
    static const QRegularExpression line(QStringLiteral("^\\*\\* Listening for incoming connection at port (\\d+)\\.\\.\\.$"));
    for (const QString &text : log)
        if (const QRegularExpressionMatch match = line.match(text); match.hasMatch())
            return quint16(match.captured(1).toUInt());
    return 0;
}

// One copy of the network module with its own settings, listening on the loopback, and with
// its own log, which holds what it tells through its signals: its lines and the chat it
// receives as the log box shows them (a line feed in a text starts a line), and the start
// and end of each wait in brackets.
struct Side {
    Settings settings;
    QStringList log;
    NetConnection net{settings, ListenAddress::LoopbackOnly};

    Side()
    {
        const auto show = [this](const QString &text) { log << text.split(QLatin1Char('\n')); };
        QObject::connect(&net, &NetConnection::logLine, show);
        QObject::connect(&net, &NetConnection::chatReceived, show);
        QObject::connect(&net, &NetConnection::waitStarted, [this] { log << waitStarted; });
        QObject::connect(&net, &NetConnection::waitEnded, [this] { log << waitEnded; });
        net.NetInit();
    }

    QStringList logSince(qsizetype line) const { return log.sliced(line); }

    // Enter in the message line with the text typed there: true when the line was sent.
    bool enter(const QString &name, const QString &text)
    {
        // The module puts this name, a colon and a TAB before the text, both in the log and in
        // what it sends.
        settings.LocalName = name;
        return net.sendChat(text);
    }
};

Settings localGame()
{
    return Settings{};
}

Settings serverAt(int32_t port)
{
    // The port stays a 32-bit number so that tests can pass -1 and 70000; the module has to reject
    // these itself.
    Settings settings;
    settings.GameMode = ServerGame;
    settings.ServerPort = port;
    return settings;
}

Settings clientOf(const QString &host, int32_t port)
{
    Settings settings;
    settings.GameMode = ClientGame;
    settings.RemoteAddress = host;
    settings.ClientPort = port;
    return settings;
}

// Starts a game of the given settings on the side: false when its wait did not end by itself.
bool start(Side &side, const Settings &settings, const std::function<void()> &duringWait = {})
{
    side.settings = settings;
    return startGame(side.net, duringWait);
}

// A server side with a raw TCP peer connected to it.
bool acceptPeer(Side &server, QTcpSocket &peer)
{
    const bool started = start(server, serverAt(0), [&] {
        peer.connectToHost(QHostAddress::LocalHost, quint16(server.net.listeningPort()));
    });
    return started && peer.waitForConnected(5000);
}

// A server side and a client side connected to each other. Port 0 lets the system choose;
// the client finds the port in the server's log.
bool connectPair(Side &server, Side &client)
{
    bool clientStarted = false;
    const bool serverStarted = start(server, serverAt(0), [&] {
        // The client's wait runs nested in the server's: both sides live in one thread, and the
        // inner event loop serves the server's socket as well. By now the listening line is in the
        // log, since it is written before the wait starts.
        clientStarted = start(client, clientOf(QStringLiteral("127.0.0.1"), portInLog(server.log)));
    });
    return serverStarted && clientStarted;
}

// A free port on the loopback that nobody listens on.
quint16 unusedPort()
{
    // Leaving the function destroys the probe and closes its listener, so a later attempt to
    // connect to the port is refused.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// The next line the raw peer received, line feed included.
QByteArray nextLine(QTcpSocket &peer)
{
    // A line can arrive in several pieces, so one readyRead may not be enough. After 5 seconds
    // without data the loop gives up and readLine() returns whatever there is, which makes the
    // caller's comparison fail rather than hang.
    while (!peer.canReadLine()) {
        QSignalSpy readable(&peer, &QTcpSocket::readyRead);
        if (!readable.wait(5000))
            break;
    }
    return peer.readLine();
}

QAbstractSocket::SocketError connectionError(QTcpSocket &peer, quint16 port)
{
    QSignalSpy errors(&peer, &QTcpSocket::errorOccurred);
    peer.connectToHost(QHostAddress::LocalHost, port);
    // No error within 5 seconds, for instance because the connection was made, gives a value that
    // the tests do not expect, so they fail.
    if (!errors.wait(5000))
        return QAbstractSocket::UnknownSocketError;
    return peer.error();
}

} // namespace

// How a failure test gets its port: Given takes the row's number as it is, Taken uses one that
// another listener holds, Unused one that nobody listens on. For the last two the number in the
// row is overwritten.
enum class Port { Given, Taken, Unused };
Q_DECLARE_METATYPE(Port)

class tst_netConnection : public QObject {
    Q_OBJECT
private slots:
    void localGameTouchesNothing();
    void serverAcceptsAPeerThenListensNoMore();
    void serverAcceptsOnlyOneOfTwoPeersAtOnce();
    void clientConnects();
    void twoCopiesChatBothWays();
    void overLongLineShowsAlikeInBothLogs();
    void peerThatNeverReadsIsGivenUp();
    void receivedBytesAreLoggedAsWholeLines_data();
    void receivedBytesAreLoggedAsWholeLines();
    void linesWithoutLineFeedsAreHeardOnceThePeerPauses_data();
    void linesWithoutLineFeedsAreHeardOnceThePeerPauses();
    void peerClosingMidChatIsLoggedWithItsLastPiece();
    void chatWithoutConnectionIsNotSent();
    void chatDuringTheWaitIsNotSent();
    void failuresEndTheWait_data();
    void failuresEndTheWait();
    void cancelEndsEachWait_data();
    void cancelEndsEachWait();
    void laterServerGameWaitsForANewPeer();
    void laterClientGameConnectsAnew();
    void laterLocalGameKeepsTheConnection();
};

void tst_netConnection::localGameTouchesNothing()
{
    Side side;
    QVERIFY(start(side, localGame()));
    QCOMPARE(side.log, QStringList{initialised});
}

void tst_netConnection::serverAcceptsAPeerThenListensNoMore()
{
    Side server;
    QTcpSocket peer;
    quint16 port = 0;
    QStringList logDuringWait;
    QVERIFY(start(server, serverAt(0), [&] {
        port = quint16(server.net.listeningPort());
        logDuringWait = server.log;
        peer.connectToHost(QHostAddress::LocalHost, port);
    }));

    QCOMPARE(logDuringWait, (QStringList{initialised, listeningAt(port), waitStarted}));
    QCOMPARE(server.log, (QStringList{initialised, listeningAt(port), waitStarted, accepted, waitEnded}));
    QVERIFY(peer.waitForConnected(5000));
    QTcpSocket second;
    QCOMPARE(connectionError(second, port), QAbstractSocket::ConnectionRefusedError);
}

void tst_netConnection::serverAcceptsOnlyOneOfTwoPeersAtOnce()
{
    Side server;
    QTcpSocket first;
    QTcpSocket second;
    QSignalSpy firstErrors(&first, &QTcpSocket::errorOccurred);
    QSignalSpy secondErrors(&second, &QTcpSocket::errorOccurred);
    QVERIFY(start(server, serverAt(0), [&] {
        const auto port = quint16(server.net.listeningPort());
        first.connectToHost(QHostAddress::LocalHost, port);
        second.connectToHost(QHostAddress::LocalHost, port);
    }));

    QTRY_COMPARE(firstErrors.count() + secondErrors.count(), 1);
    QTcpSocket &kept = firstErrors.isEmpty() ? first : second;
    QTRY_COMPARE(kept.state(), QAbstractSocket::ConnectedState);
    QCOMPARE(server.log.count(accepted), 1);
    QVERIFY(server.enter(QStringLiteral("Tobrunk"), QStringLiteral("to the one peer")));
    QCOMPARE(nextLine(kept), QByteArray("Tobrunk:\tto the one peer\n"));
}

void tst_netConnection::clientConnects()
{
    QTcpServer listener;
    QVERIFY(listener.listen(QHostAddress::LocalHost, 0));
    Side client;

    // The system completes the connection from the listener's queue, so the client gets through
    // although the test never takes it with nextPendingConnection().
    QVERIFY(start(client, clientOf(QStringLiteral("127.0.0.1"), listener.serverPort())));

    QCOMPARE(client.log, (QStringList{initialised, QStringLiteral("** Connecting to %1:127.0.0.1...").arg(listener.serverPort()),
                                      waitStarted, waitEnded, established}));
    QTRY_VERIFY(listener.hasPendingConnections());
    QCOMPARE(client.net.NetSeed(), 0.0f);   // what a client places its obstacles from
}

void tst_netConnection::twoCopiesChatBothWays()
{
    Side server;
    Side client;
    QVERIFY(connectPair(server, client));
    const qsizetype serverChat = server.log.size();
    const qsizetype clientChat = client.log.size();

    QVERIFY(server.enter(QStringLiteral("Tobrunk"), QStringLiteral("hello there")));
    // Waiting for the first line to arrive before the reply is sent fixes the order of the two
    // lines in both logs.
    QTRY_COMPARE(client.logSince(clientChat), QStringList{"Tobrunk:\thello there"});
    QVERIFY(client.enter(QStringLiteral("Wuzzle"), QString()));
    QTRY_COMPARE(server.logSince(serverChat), (QStringList{"Tobrunk:\thello there", "Wuzzle:\t"}));

    QCOMPARE(client.logSince(clientChat), (QStringList{"Tobrunk:\thello there", "Wuzzle:\t"}));
    QCOMPARE(server.log.sliced(0, serverChat),
             (QStringList{initialised, listeningAt(portInLog(server.log)), waitStarted, accepted, waitEnded}));
    QCOMPARE(client.log.sliced(2, clientChat - 2), (QStringList{waitStarted, waitEnded, established}));
}

void tst_netConnection::overLongLineShowsAlikeInBothLogs()
{
    Side server;
    Side client;
    QVERIFY(connectPair(server, client));
    const qsizetype clientChat = client.log.size();
    const QString typed = QString(ChatLineFramer::MaxLineBytes, u'x') + QStringLiteral("€ and more");

    QVERIFY(server.enter(QStringLiteral("Tobrunk"), typed));

    // The limit covers the name as well: Tobrunk, the colon and the TAB take 9 bytes, so
    // MaxLineBytes - 9 of the typed letters fit and the mark follows. The sender's log has this at
    // once, the peer's after the trip, and the two must be alike.
    const QString shown = QStringLiteral("Tobrunk:\t") + typed.left(ChatLineFramer::MaxLineBytes - 9) + ChatLineFramer::cutMark();
    QCOMPARE(server.log.last(), shown);
    QTRY_COMPARE(client.logSince(clientChat), QStringList{shown});
}

void tst_netConnection::peerThatNeverReadsIsGivenUp()
{
    Side server;
    QTcpSocket peer;
    peer.setReadBufferSize(1);   // takes one byte and then nothing more
    peer.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4096);
    QVERIFY(acceptPeer(server, peer));
    const QString line(30'000, u'y');
    const qsizetype chat = server.log.size();

    // The system's buffers take some megabytes before anything waits in the program.
    bool lastSent = true;
    for (int sent = 0; sent < 2000 && server.net.isConnected(); ++sent) {
        lastSent = server.enter(QStringLiteral("Tobrunk"), line);
        QCoreApplication::processEvents();
    }

    const QStringList ending = server.log.sliced(server.log.size() - 2);
    QCOMPARE(ending, (QStringList{QStringLiteral("** Connection ended: The peer has not read the last %1 KiB of chat sent to it.")
                                      .arg(NetConnection::MaxUnsentBytes / 1024),
                                  notSent}));
    QVERIFY(!lastSent);   // so the window keeps the line that was not sent
    QVERIFY(server.log.size() - chat > 3);
    QVERIFY(!server.net.isConnected());
}

void tst_netConnection::receivedBytesAreLoggedAsWholeLines_data()
{
    QTest::addColumn<QByteArrayList>("pieces");   // each sent once the one before has arrived
    QTest::addColumn<QStringList>("lines");

    const QByteArray bound(ChatLineFramer::MaxLineBytes, 'x');
    QTest::newRow("two lines back to back") << QByteArrayList{"A:\tone\nA:\ttwo\n"} << QStringList{"A:\tone", "A:\ttwo"};
    QTest::newRow("one line in three pieces") << QByteArrayList{"Tob", "runk:\th", "i\n"} << QStringList{"Tobrunk:\thi"};
    QTest::newRow("a line and the start of the next") << QByteArrayList{"A:\tone\nA:", "\ttwo\n"}
                                                     << QStringList{"A:\tone", "A:\ttwo"};
    // The ö is C3 B6 and the euro sign E2 82 AC; both are split, so decoding piece by piece would
    // give replacement characters.
    QTest::newRow("character split between pieces") << QByteArrayList{"J\xc3", "\xb6rg:\t\xe2\x82", "\xac\n"}
                                                    << QStringList{QStringLiteral("Jörg:\t€")};
    QTest::newRow("invalid UTF-8") << QByteArrayList{"A:\t\xff\xc0\xafok\n"}
                                   << QStringList{QString::fromUtf16(u"A:\t\uFFFD\uFFFD\uFFFDok")};
    QTest::newRow("control characters") << QByteArrayList{"A:\t\x1b[2Jclear\x07\x08\r\n"} << QStringList{"A:\t[2Jclear"};
    QTest::newRow("over-long line") << QByteArrayList{bound, "yz\nnext\n"}
                                    << QStringList{QString::fromLatin1(bound) + ChatLineFramer::cutMark(), "next"};
    QTest::newRow("a line typed in a terminal") << QByteArrayList{"hello from nc\n"} << QStringList{"hello from nc"};
    // The second piece follows soon enough to be joined to the first; the line shows without a
    // line feed once the peer falls silent.
    QTest::newRow("a line without line feed in two pieces") << QByteArrayList{"Raw:\tin two", " pieces"}
                                                            << QStringList{"Raw:\tin two pieces"};
}

void tst_netConnection::receivedBytesAreLoggedAsWholeLines()
{
    QFETCH(QByteArrayList, pieces);
    QFETCH(QStringList, lines);
    Side server;
    QTcpSocket peer;
    QVERIFY(acceptPeer(server, peer));
    const qsizetype chat = server.log.size();

    for (const QByteArray &piece : pieces) {
        QSignalSpy arrived(moduleSocket(server.net), &QTcpSocket::readyRead);
        peer.write(piece);
        QVERIFY(arrived.wait(5000));
    }

    QTRY_COMPARE(server.logSince(chat), lines);
}

void tst_netConnection::linesWithoutLineFeedsAreHeardOnceThePeerPauses_data()
{
    QTest::addColumn<QByteArrayList>("writes");   // each once the lines before are logged
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("one line a write, no line feeds") << QByteArrayList{"Raw:\tno newline here", "Raw:\tand another"}
                                                     << QStringList{"Raw:\tno newline here", "Raw:\tand another"};
    QTest::newRow("lines with line feeds") << QByteArrayList{"A:\tone\n", "A:\ttwo\n"} << QStringList{"A:\tone", "A:\ttwo"};
    QTest::newRow("a mix") << QByteArrayList{"A:\tframed\nRaw:\tunframed", "B:\tframed again\n", "Raw:\tlast"}
                           << QStringList{"A:\tframed", "Raw:\tunframed", "B:\tframed again", "Raw:\tlast"};
}

// A peer that follows the chat protocol as written sends each line as one write without a
// line feed; each is heard as a line of its own, not joined to the next.
void tst_netConnection::linesWithoutLineFeedsAreHeardOnceThePeerPauses()
{
    QFETCH(QByteArrayList, writes);
    QFETCH(QStringList, lines);
    Side server;
    QTcpSocket peer;
    QVERIFY(acceptPeer(server, peer));
    const qsizetype chat = server.log.size();

    qsizetype heard = 0;
    for (const QByteArray &write : writes) {
        peer.write(write);
        // The number of lines expected so far: one for each line feed and one for an unfinished
        // end. The first write of the mix has one line feed and an unfinished end, so it adds 1 +
        // 1 = 2. Waiting for them keeps the next write from being joined to that end.
        heard += write.count('\n') + (write.endsWith('\n') ? 0 : 1);
        QTRY_COMPARE(server.logSince(chat).size(), heard);
    }

    QCOMPARE(server.logSince(chat), lines);
}

void tst_netConnection::peerClosingMidChatIsLoggedWithItsLastPiece()
{
    Side server;
    QTcpSocket peer;
    QVERIFY(acceptPeer(server, peer));
    const qsizetype chat = server.log.size();

    peer.write("A:\tbye\nA:\tand an unfinished");
    // disconnectFromHost() first sends what is still unwritten, so the bytes and the close reach
    // the server in this order. The unfinished end then has to be logged before the closing line.
    peer.disconnectFromHost();

    QTRY_COMPARE(server.logSince(chat), (QStringList{"A:\tbye", "A:\tand an unfinished", peerClosed}));
}

void tst_netConnection::chatWithoutConnectionIsNotSent()
{
    Side side;
    QVERIFY(!side.enter(QStringLiteral("Tobrunk"), QStringLiteral("anyone there?")));
    QCOMPARE(side.log, (QStringList{initialised, notSent}));

    QTcpSocket peer;
    QVERIFY(acceptPeer(side, peer));
    peer.disconnectFromHost();
    // The server learns of the close only from its event loop; sending before that might still
    // find the connection open.
    QTRY_COMPARE(side.log.last(), peerClosed);
    QVERIFY(!side.enter(QStringLiteral("Tobrunk"), QStringLiteral("gone?")));
    QCOMPARE(side.log.last(), notSent);
}

void tst_netConnection::chatDuringTheWaitIsNotSent()
{
    Side server;
    QTcpSocket peer;
    bool sentDuringWait = true;
    QVERIFY(start(server, serverAt(0), [&] {
        sentDuringWait = server.enter(QStringLiteral("Tobrunk"), QStringLiteral("early"));
        peer.connectToHost(QHostAddress::LocalHost, quint16(server.net.listeningPort()));
    }));
    QVERIFY(!sentDuringWait);
    QCOMPARE(server.log.sliced(2), (QStringList{waitStarted, notSent, accepted, waitEnded}));

    QVERIFY(server.enter(QStringLiteral("Tobrunk"), QStringLiteral("early")));   // the kept text, now with a peer
    QCOMPARE(nextLine(peer), QByteArray("Tobrunk:\tearly\n"));
}

void tst_netConnection::failuresEndTheWait_data()
{
    QTest::addColumn<uint8_t>("mode");
    QTest::addColumn<Port>("port");
    QTest::addColumn<int32_t>("number");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("failure");

    const QString range = QStringLiteral("The port is outside 0 to 65535");
    const QString local = QStringLiteral("127.0.0.1");
    QTest::newRow("port taken") << uint8_t(ServerGame) << Port::Taken << 0 << QString()
                                << "** Listening failed: The bound address is already in use.";
    QTest::newRow("server port 70000") << uint8_t(ServerGame) << Port::Given << 70000 << QString()
                                       << "** Listening failed: " + range + ".";
    QTest::newRow("server port -1") << uint8_t(ServerGame) << Port::Given << -1 << QString()
                                    << "** Listening failed: " + range + ".";
    QTest::newRow("client port 70000") << uint8_t(ClientGame) << Port::Given << 70000 << local
                                       << "** Connecting failed: " + range + ".";
    QTest::newRow("connection refused") << uint8_t(ClientGame) << Port::Unused << 0 << local
                                        << "** Connecting failed: Connection refused.";
    QTest::newRow("host name that cannot be resolved") << uint8_t(ClientGame) << Port::Given << 5011
                                                       << QStringLiteral("no such host!")
                                                       << "** Connecting failed: Host not found.";
    QTest::newRow("no host") << uint8_t(ClientGame) << Port::Given << 5011 << QString()
                             << "** Connecting failed: Host not found.";
}

void tst_netConnection::failuresEndTheWait()
{
    QFETCH(uint8_t, mode);
    QFETCH(Port, port);
    QFETCH(int32_t, number);
    QFETCH(QString, host);
    QFETCH(QString, failure);
    QTcpServer holder;
    if (port == Port::Taken) {
        QVERIFY(holder.listen(QHostAddress::LocalHost, 0));
        number = holder.serverPort();
    } else if (port == Port::Unused) {
        number = unusedPort();
    }
    Side side;

    QVERIFY(start(side, mode == ServerGame ? serverAt(number) : clientOf(host, number)));

    QCOMPARE(side.log.sliced(2), (QStringList{waitStarted, failure, waitEnded}));
    QVERIFY(!side.net.isConnected());
}

void tst_netConnection::cancelEndsEachWait_data()
{
    QTest::addColumn<uint8_t>("mode");

    QTest::newRow("server") << uint8_t(ServerGame);
    QTest::newRow("client") << uint8_t(ClientGame);
}

void tst_netConnection::cancelEndsEachWait()
{
    QFETCH(uint8_t, mode);
    // A listener whose queue holds one connection and takes no more: a client's attempt
    // to reach it hangs, as one to an unanswering host does.
    QTcpServer full;
    full.setListenBacklogSize(0);
    QVERIFY(full.listen(QHostAddress::LocalHost, 0));
    full.pauseAccepting();
    QTcpSocket filler;
    filler.connectToHost(QHostAddress::LocalHost, full.serverPort());
    QVERIFY(filler.waitForConnected(5000));
    Side side;
    quint16 listenedOn = 0;

    QVERIFY(start(side, mode == ServerGame ? serverAt(0) : clientOf(QStringLiteral("127.0.0.1"), full.serverPort()), [&] {
        listenedOn = quint16(side.net.listeningPort());
        side.net.cancelWait();
    }));

    QCOMPARE(side.log.sliced(2), (QStringList{waitStarted, cancelled, waitEnded}));
    if (mode == ServerGame) {
        QTcpSocket late;
        QCOMPARE(connectionError(late, listenedOn), QAbstractSocket::ConnectionRefusedError);
    }
}

void tst_netConnection::laterServerGameWaitsForANewPeer()
{
    Side server;
    QTcpSocket earlier;
    QVERIFY(acceptPeer(server, earlier));
    QSignalSpy arrived(moduleSocket(server.net), &QTcpSocket::readyRead);
    earlier.write("A:\tunfinished");
    QVERIFY(arrived.wait(5000));
    const qsizetype later = server.log.size();

    QTcpSocket next;
    QVERIFY(acceptPeer(server, next));

    QCOMPARE(server.logSince(later), (QStringList{"A:\tunfinished", closedEarlier, listeningAt(next.peerPort()),
                                                  waitStarted, accepted, waitEnded}));
    QTRY_COMPARE(earlier.state(), QAbstractSocket::UnconnectedState);
    QVERIFY(server.enter(QStringLiteral("Tobrunk"), QStringLiteral("new game")));
    QCOMPARE(nextLine(next), QByteArray("Tobrunk:\tnew game\n"));
}

void tst_netConnection::laterClientGameConnectsAnew()
{
    QTcpServer first;
    QTcpServer second;
    QVERIFY(first.listen(QHostAddress::LocalHost, 0));
    QVERIFY(second.listen(QHostAddress::LocalHost, 0));
    Side client;
    QVERIFY(start(client, clientOf(QStringLiteral("127.0.0.1"), first.serverPort())));
    QTRY_VERIFY(first.hasPendingConnections());
    QTcpSocket *earlier = first.nextPendingConnection();
    const qsizetype later = client.log.size();

    QVERIFY(start(client, clientOf(QStringLiteral("127.0.0.1"), second.serverPort())));

    QCOMPARE(client.logSince(later), (QStringList{closedEarlier,
                                                  QStringLiteral("** Connecting to %1:127.0.0.1...").arg(second.serverPort()),
                                                  waitStarted, waitEnded, established}));
    QTRY_COMPARE(earlier->state(), QAbstractSocket::UnconnectedState);
    QTRY_VERIFY(second.hasPendingConnections());
}

void tst_netConnection::laterLocalGameKeepsTheConnection()
{
    Side server;
    QTcpSocket peer;
    QVERIFY(acceptPeer(server, peer));
    const QStringList before = server.log;

    // A local game has no wait and must leave the log and the connection as they are, so the
    // earlier peer can still be written to.
    QVERIFY(start(server, localGame()));

    QCOMPARE(server.log, before);
    QVERIFY(server.enter(QStringLiteral("Tobrunk"), QStringLiteral("still here")));
    QCOMPARE(nextLine(peer), QByteArray("Tobrunk:\tstill here\n"));
}

// Sockets, timers and waits need an event loop but no widgets, so a core application is enough.
QTEST_GUILESS_MAIN(tst_netConnection)
#include "tst_netConnection.moc"
