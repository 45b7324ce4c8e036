#include "frmMain.h"

#include "boardSurface.h"
#include "modDefs.h"
#include "modGame.h"
#include "modLog.h"
#include "modMain.h"
#include "modNet.h"
#include "socketControl.h"
#include "twips.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>

namespace {

template<typename Widget>
Widget *placed(Widget *widget, const char *name, const QRect &geometry)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    return widget;
}

QLabel *borderedLabel(QLabel *label)
{
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A disabled menu title still lets its items' shortcuts fire, so the items go too.
void setMenuEnabled(QMenu *menu, bool enabled)
{
    menu->setEnabled(enabled);
    for (QAction *item : menu->actions())
        item->setEnabled(enabled);
}

} // namespace

frmMain::frmMain(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Krellum"));
    createControls();
    createMenu();
}

void frmMain::createControls()
{
    auto *client = new QWidget(this);
    client->setFixedSize(twipsRect(0, 0, 9480, 7095).size());
    setCentralWidget(client);

    sckMain = new SocketControl(this);
    sckMain->setObjectName(QStringLiteral("sckMain"));
    txtCommand = placed(new QLineEdit(client), "txtCommand", twipsRect(1740, 6720, 7695, 315));
    rtfLog = placed(new QPlainTextEdit(client), "rtfLog", twipsRect(60, 5220, 9375, 1455));
    rtfLog->setReadOnly(true);
    QFont logFont(QStringLiteral("Courier New"));
    logFont.setPointSizeF(8.25);
    logFont.setStyleHint(QFont::Monospace);
    rtfLog->setFont(logFont);
    createStatusFrame(client);
    picBoard = placed(new BoardSurface(client), "picBoard", twipsRect(4260, 0, 5160, 5100));
    lblChat = placed(new QLabel(QStringLiteral("Message\\command"), client), "lblChat", twipsRect(120, 6780, 1455, 195));
}

void frmMain::createStatusFrame(QWidget *client)
{
    framStatus = placed(new QFrame(client), "framStatus", twipsRect(60, -60, 4095, 5175));
    framStatus->setFrameStyle(QFrame::Box | QFrame::Sunken);
    chkDebugRow = placed(new QCheckBox(QStringLiteral("Debug row checking"), framStatus), "chkDebugRow",
                         twipsRect(240, 4740, 1815, 195));
    lblCurrentPlayerStat = placed(new QLabel(QStringLiteral("Current player"), framStatus), "lblCurrentPlayerStat",
                                  twipsRect(180, 360, 1155, 195));
    lblCurrentPlayer = placed(borderedLabel(new QLabel(QStringLiteral("Player 1"), framStatus)), "lblCurrentPlayer",
                              twipsRect(1380, 300, 2475, 255));
    lblCurrentTurnStat = placed(new QLabel(QStringLiteral("Current turn"), framStatus), "lblCurrentTurnStat",
                                twipsRect(180, 660, 1155, 195));
    lblCurrentTurn = placed(borderedLabel(new QLabel(QStringLiteral("1"), framStatus)), "lblCurrentTurn",
                            twipsRect(1380, 600, 615, 255));
}

void frmMain::createMenu()
{
    mnuGame = menuBar()->addMenu(QStringLiteral("&Game"));
    mnuGame->setObjectName(QStringLiteral("mnuGame"));
    mnuGameNew = mnuGame->addAction(QStringLiteral("&New"), QKeySequence(Qt::CTRL | Qt::Key_N),
                                    [] { modGame::NewGame(); });
    mnuGameNew->setObjectName(QStringLiteral("mnuGameNew"));
    mnuGameEnd = mnuGame->addAction(QStringLiteral("&End"), QKeySequence(Qt::CTRL | Qt::Key_E), [] {});
    mnuGameEnd->setObjectName(QStringLiteral("mnuGameEnd"));
    mnuGameSep1 = mnuGame->addSeparator();
    mnuGameSep1->setObjectName(QStringLiteral("mnuGameSep1"));
    mnGameExit = mnuGame->addAction(QStringLiteral("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_Q),
                                    [this] { Form_Unload(); });
    mnGameExit->setObjectName(QStringLiteral("mnGameExit"));
}

void frmMain::Form_Load()
{
    modLog::LogInit(rtfLog);
    modNet::NetInit(sckMain);
    modGame::NewGame();
    UpdateStatus();
}

void frmMain::Form_Unload()
{
    modMain::ShutDown();
}

void frmMain::closeEvent(QCloseEvent *event)
{
    event->ignore();   // the process ends inside ShutDown
    Form_Unload();
}

void frmMain::UpdateStatus()
{
    const GameState &game = state.game;
    lblCurrentPlayer->setText(state.field.Players[size_t(game.CurrentPlayer)].Name);
    lblCurrentTurn->setText(QString::number(int16_t(game.TurnNumber + 1)));
}

void frmMain::Suspend()
{
    setMenuEnabled(mnuGame, false);
}

void frmMain::Continue()
{
    setMenuEnabled(mnuGame, true);
}
