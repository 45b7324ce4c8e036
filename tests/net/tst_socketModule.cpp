#include "builtSocketModule.h"
#include "core/modDefs.h"
#include "net/netConnection.h"
#include "net/socketControl.h"
#include "startGame.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// When the socket module, and Qt Network with it, is loaded: never for a local game, by the
// first network game, and what a game sees when it cannot be loaded. This test does not link
// Qt Network itself, so that whatever of it is in the process came with the module.

namespace {

const QString initialised = QStringLiteral("** Net module initialised.");
const QString notLoaded = QStringLiteral("The network module could not be loaded: ");

// Whether a shared object whose file name starts with `name` is mapped into this process.
bool isLoaded(const QString &name)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    return QString::fromLocal8Bit(maps.readAll()).contains(QLatin1Char('/') + name);
}

bool socketModuleIsLoaded()
{
    return isLoaded(QStringLiteral("libkrellum_socket"));
}

bool qtNetworkIsLoaded()
{
    return isLoaded(QStringLiteral("libQt6Network"));
}

// One copy of the network module with a socket that looks for the socket module at the
// given paths, and the lines it logs.
struct Side {
    Settings settings;
    QStringList log;
    SocketControl socket;
    NetConnection net{settings};

    explicit Side(const QStringList &socketModule)
        : socket(socketModule, nullptr, ListenAddress::LoopbackOnly)
    {
        QObject::connect(&net, &NetConnection::logLine, [this](const QString &text) { log << text; });
        net.NetInit(&socket);
    }

    // The socket as it is before anything was opened.
    bool socketIsClosed() const
    {
        return !socket.isConnected() && !socket.hasData() && socket.unsentBytes() == 0 && socket.listeningPort() == 0;
    }
};

// A place that has no socket module.
QString missingModule(const QTemporaryDir &folder)
{
    return folder.filePath(QStringLiteral("libkrellum_socket.so"));
}

} // namespace

class tst_socketModule : public QObject {
    Q_OBJECT
private slots:
    void localGameLoadsNoNetworkModule();
    void serverGameLoadsTheNetworkModule();
    void moduleThatCannotBeLoadedFailsTheGamesConnection_data();
    void moduleThatCannotBeLoadedFailsTheGamesConnection();
};

// Runs first, while nothing else here has used the network.
void tst_socketModule::localGameLoadsNoNetworkModule()
{
    Side side(builtSocketModule());
    side.socket.close();

    QVERIFY(startGame(side.net));
    QVERIFY(!side.net.sendChat(QStringLiteral("anyone there?")));

    QVERIFY(side.socketIsClosed());
    QCOMPARE(side.log, (QStringList{initialised, QStringLiteral("** Message not sent: no connection is open.")}));
    QVERIFY(!socketModuleIsLoaded());
    QVERIFY(!qtNetworkIsLoaded());
}

void tst_socketModule::serverGameLoadsTheNetworkModule()
{
    Side side(builtSocketModule());
    side.settings.GameMode = ServerGame;
    side.settings.ServerPort = 0;
    int32_t listeningPort = 0;

    QVERIFY(startGame(side.net, [&] {
        listeningPort = side.socket.listeningPort();
        side.net.cancelWait();
    }));

    QVERIFY(listeningPort > 0);
    QCOMPARE(side.log.last(), QStringLiteral("** Waiting cancelled: no connection was made."));
    QVERIFY(socketModuleIsLoaded());
    QVERIFY(qtNetworkIsLoaded());
}

void tst_socketModule::moduleThatCannotBeLoadedFailsTheGamesConnection_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("started");
    QTest::addColumn<QString>("failed");

    QTest::newRow("server") << int(ServerGame) << "** Listening for incoming connection at port 5011..."
                            << "** Listening failed: ";
    QTest::newRow("client") << int(ClientGame) << "** Connecting to 5011:127.0.0.1..." << "** Connecting failed: ";
}

// Logged as any other failure, with where the module was looked for, and the socket stays closed.
void tst_socketModule::moduleThatCannotBeLoadedFailsTheGamesConnection()
{
    QFETCH(int, mode);
    QFETCH(QString, started);
    QFETCH(QString, failed);
    const QTemporaryDir folder;
    Side side({missingModule(folder)});
    side.settings.GameMode = uint8_t(mode);
    side.settings.ServerPort = side.settings.ClientPort = 5011;
    side.settings.RemoteAddress = QStringLiteral("127.0.0.1");

    QVERIFY(startGame(side.net));

    QCOMPARE(side.log.size(), 3);
    QCOMPARE(side.log[1], started);
    QVERIFY2(side.log[2].startsWith(failed + notLoaded), qPrintable(side.log[2]));
    QVERIFY2(side.log[2].contains(missingModule(folder)), qPrintable(side.log[2]));
    QVERIFY(side.socketIsClosed());
}

QTEST_MAIN(tst_socketModule)
#include "tst_socketModule.moc"
