// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "net/netConnection.h"
#include "net/socketControl.h"
#include "startGame.h"
#include "tests/ui/mainWindowTable.h"

#include <QAction>
#include <QHostAddress>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTcpSocket>
#include <QTest>
#include <QTextBlock>

#include <algorithm>

// The main window's side of the network module's waits and chat: what the window shows and
// does while the module waits for a peer, and the message line's Enter, with the real module
// on the loopback.

namespace {

const QString cancelled = QStringLiteral("** Waiting cancelled: no connection was made.");

// A main window, loaded as the program loads it, serving its network module, which is given
// a socket of its own on the loopback.
struct ServingWindow {
    SocketControl socket{nullptr, ListenAddress::LoopbackOnly};
    MainWindowTable table;
    frmMain &window = table.window;

    ServingWindow()
    {
        window.Form_Load();
        table.state.settings.GameMode = ServerGame;
        table.net.NetInit(&socket);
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
        peer.connectToHost(QHostAddress::LocalHost, quint16(side.socket.listeningPort()));
    });
    return started && peer.waitForConnected(5000);
}

} // namespace

class tst_waitInWindow : public QObject {
    Q_OBJECT
private slots:
    void waitTakesTheGameMenuAndOffersTheCancelButton();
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
        peer.connectToHost(QHostAddress::LocalHost, quint16(side.socket.listeningPort()));
    }));

    QVERIFY(menuOutOfUse);
    QVERIFY(cancelShown);
    QVERIFY(side.everyGameMenuPartIs(true));
    QVERIFY(!side.cancelButton()->isVisible());
    QVERIFY(peer.waitForConnected(5000));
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
