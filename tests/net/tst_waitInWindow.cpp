// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "core/modGame.h"
#include "net/netConnection.h"
#include "startGame.h"
#include "tests/ui/mainWindowTable.h"

#include <QAction>
#include <QHostAddress>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTest>
#include <QTextBlock>

#include <algorithm>

// The main window's side of the network module's waits and chat: what the window shows and
// does while the module waits for a peer, and the message line's Enter, with the real module
// on the loopback.

namespace {

const QString cancelled = QStringLiteral("** Waiting cancelled: no connection was made.");

// A main window serving its network module, which listens on the loopback.
struct ServingWindow {
    MainWindowTable table;
    frmMain &window = table.window;

    ServingWindow()
    {
        window.Form_Load([] {});
        table.state.settings.GameMode = ServerGame;
        table.net.NetInit();
        window.show();
        window.activateWindow();
    }

    QPushButton *cancelButton() const { return window.findChild<QPushButton *>(QStringLiteral("cmdCancelWait")); }

    // The Game menu and each of its items: a shortcut or an assistive tool's "press" reaches
    // an item even while its menu is out of use.
    bool everyGameMenuPartIs(bool enabled) const
    {
        const QList<QAction *> items = window.mnuGame->actions();
        return window.mnuGame->menuAction()->isEnabled() == enabled &&
               std::all_of(items.begin(), items.end(), [enabled](const QAction *item) { return item->isEnabled() == enabled; });
    }

    QString lastLogLine() const { return window.rtfLog->document()->lastBlock().text(); }

    // Enter in the message line with the text typed there.
    void enter(const QString &text)
    {
        window.txtCommand->setText(text);
        QTest::keyClick(window.txtCommand, Qt::Key_Return);
    }
};

// The window serves a game that a raw TCP peer joins.
bool acceptPeer(ServingWindow &side, QTcpSocket &peer)
{
    const bool started = startGame(side.table.net, [&] {
        peer.connectToHost(QHostAddress::LocalHost, quint16(side.table.net.listeningPort()));
    });
    return started && peer.waitForConnected(5000);
}

// The game's rules served by a main window and its network module, which waits for the
// connection as the program does; the dialog is accepted as soon as it shows.
class NetworkHost : public WindowHost {
public:
    NetConnection *net = nullptr;

    void NetStart(std::function<void()> ready) override
    {
        record(QStringLiteral("netStart"));
        net->NetStart(std::move(ready));
    }
};

// A running game given up for a server game on a port the system chooses: what the game and
// the network module log goes into the host's record, in order.
struct GivenUpForAServerGame {
    State state;
    NetworkHost host;
    NetConnection net{state.settings, ListenAddress::LoopbackOnly};
    frmMain window{state, host, net};

    GivenUpForAServerGame()
    {
        host.window = &window;
        host.net = &net;
        QObject::connect(&net, &NetConnection::logLine, [this](const QString &text) { host.calls << QStringLiteral("log ") + text; });
        startPlaying(state);
        host.onDialog = [this] {
            state.settings.GameMode = ServerGame;
            state.settings.ServerPort = 0;
            state.settings.ObstacleCount = 0;
        };
        window.show();
    }
};

} // namespace

class tst_waitInWindow : public QObject {
    Q_OBJECT
private slots:
    void waitTakesTheGameMenuAndOffersTheCancelButton();
    void newGameGoesOnOnceThePeerIsAccepted();
    void cancelEndsTheWait_data();
    void cancelEndsTheWait();
    void enterSendsTheLineAndEmptiesTheMessageLine();
    void lineNotSentStaysInTheMessageLine();
};

void tst_waitInWindow::waitTakesTheGameMenuAndOffersTheCancelButton()
{
    ServingWindow side;
    QVERIFY(QTest::qWaitForWindowActive(&side.window));
    QTcpSocket peer;
    bool menuOutOfUse = false;
    bool cancelShown = false;

    QVERIFY(startGame(side.table.net, [&] {
        menuOutOfUse = side.everyGameMenuPartIs(false);
        cancelShown = side.cancelButton()->isVisible();
        peer.connectToHost(QHostAddress::LocalHost, quint16(side.table.net.listeningPort()));
    }));

    QVERIFY(menuOutOfUse);
    QVERIFY(cancelShown);
    QVERIFY(side.everyGameMenuPartIs(true));
    QVERIFY(!side.cancelButton()->isVisible());
    QVERIFY(peer.waitForConnected(5000));
}

// NewGame returns while the peer is awaited; meanwhile the old board takes no click, and the
// game is set up once the peer is accepted, in the order of its steps.
void tst_waitInWindow::newGameGoesOnOnceThePeerIsAccepted()
{
    GivenUpForAServerGame game;
    QVERIFY(QTest::qWaitForWindowExposed(&game.window));
    game.host.take();

    modGame::NewGame(game.state, game.host);

    QVERIFY(!game.window.mnuGame->isEnabled());
    releaseMouseOn(game.window.picBoard, QPointF(60, 60));   // a free square of the old board
    QCOMPARE(game.host.calls.last(), soundCall(styleFiles::No));
    QCOMPARE(boardText(game.state), QString());   // no board until the new one
    QTcpSocket peer;
    peer.connectToHost(QHostAddress::LocalHost, quint16(game.net.listeningPort()));
    QTRY_VERIFY(game.window.mnuGame->isEnabled());

    const QStringList calls = game.host.calls;
    QCOMPARE(calls.mid(0, 4), (QStringList{QStringLiteral("confirm"), QStringLiteral("log ** Starting new game..."),
                                           QStringLiteral("dialog"), QStringLiteral("show")}));
    QCOMPARE(calls.filter(QRegularExpression(QStringLiteral("^(log|netStart|attach|status)"))).mid(1),
             (QStringList{QStringLiteral("netStart"),
                          QStringLiteral("log ** Listening for incoming connection at port %1...").arg(peer.peerPort()),
                          QStringLiteral("log ** Accepted incoming connection."), QStringLiteral("attach"),
                          QStringLiteral("log ** Game is now active."), QStringLiteral("status")}));
    QCOMPARE(boardText(game.state), emptyBoard().join(u'\n') + u'\n');
    QVERIFY(game.state.game.GameActive);
}

void tst_waitInWindow::cancelEndsTheWait_data()
{
    QTest::addColumn<bool>("byEscape");

    QTest::newRow("cancel button") << false;
    QTest::newRow("Escape in the message line") << true;
}

void tst_waitInWindow::cancelEndsTheWait()
{
    QFETCH(bool, byEscape);
    ServingWindow side;
    QVERIFY(QTest::qWaitForWindowActive(&side.window));
    side.window.txtCommand->setFocus();

    QVERIFY(startGame(side.table.net, [&] {
        if (byEscape)
            QTest::keyClick(side.window.txtCommand, Qt::Key_Escape);
        else
            QTest::mouseClick(side.cancelButton(), Qt::LeftButton);
    }));

    QCOMPARE(side.lastLogLine(), cancelled);
    QVERIFY(!side.cancelButton()->isVisible());
    QVERIFY(side.everyGameMenuPartIs(true));
}

void tst_waitInWindow::enterSendsTheLineAndEmptiesTheMessageLine()
{
    ServingWindow side;
    side.table.state.settings.LocalName = QStringLiteral("Tobrunk");
    QTcpSocket peer;
    QVERIFY(acceptPeer(side, peer));

    side.enter(QStringLiteral("hello there"));

    QCOMPARE(side.window.txtCommand->text(), QString());
    QCOMPARE(side.lastLogLine(), QStringLiteral("Tobrunk:\thello there"));
    QTRY_VERIFY(peer.canReadLine());
    QCOMPARE(peer.readLine(), QByteArray("Tobrunk:\thello there\n"));
}

void tst_waitInWindow::lineNotSentStaysInTheMessageLine()
{
    ServingWindow side;

    side.enter(QStringLiteral("anyone there?"));

    QCOMPARE(side.lastLogLine(), QStringLiteral("** Message not sent: no connection is open."));
    QCOMPARE(side.window.txtCommand->text(), QStringLiteral("anyone there?"));
}

QTEST_MAIN(tst_waitInWindow)
#include "tst_waitInWindow.moc"
