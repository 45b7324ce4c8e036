// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "ui/frmMain.h"

#include "core/gameHost.h"
#include "core/modDefs.h"
#include "core/modGame.h"
#include "core/modMain.h"
#include "net/netConnection.h"
#include "ui/placed.h"
#include "ui/twips.h"
#include "ui/waitCancelButton.h"
#include "view/boardAccessible.h"
#include "view/boardSurface.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>
#include <QWindow>

namespace {

// The client area as designed: 9480 x 7095 twips below the menu bar.
const QSize DesignedClientArea = twipsRect(0, 0, 9480, 7095).size();

// A status value; a screen reader reads the value as its name and what it is as its description.
QLabel *borderedLabel(QLabel *label, const QString &description)
{
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setTextFormat(Qt::PlainText);
    label->setAccessibleDescription(description);
    return label;
}

} // namespace

frmMain::frmMain(State &state, GameHost &host, NetConnection &net, QWidget *parent)
    : QMainWindow(parent)
    , m_state(state)
    , m_host(host)
    , m_net(net)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Krellum"));
    setFont(designedFont());
    createControls();
    createMenu();
    openCentred();
    connect(picBoard, &BoardSurface::squareChosen, this, &frmMain::placeMarkOn);
    // Every change of the box, not only a click: a screen reader's Toggle and code that sets
    // it change it without one.
    connect(chkDebugRow, &QCheckBox::stateChanged, this, &frmMain::chkDebugRow_Click);
    connectNetwork();
}

// The network module's lines go to the log, its waits take the Game menu and show their
// way out, and Enter in the message line sends the chat line.
void frmMain::connectNetwork()
{
    connect(&m_net, &NetConnection::logLine, this, &frmMain::LogLine);
    connect(&m_net, &NetConnection::chatReceived, this, &frmMain::LogLine);
    connect(&m_net, &NetConnection::waitStarted, this, [this] {
        Suspend();
        m_cancelWait->showOverBoard();
    });
    connect(&m_net, &NetConnection::waitEnded, this, [this] {
        m_cancelWait->hide();
        Continue();
    });
    connect(m_cancelWait, &QPushButton::clicked, &m_net, &NetConnection::cancelWait);
    connect(txtCommand, &QLineEdit::returnPressed, this, &frmMain::txtCommand_KeyPress);
}

// What was typed stays in the box when no connection takes it.
void frmMain::txtCommand_KeyPress()
{
    if (m_net.sendChat(txtCommand->text()))
        txtCommand->clear();
}

void frmMain::openCentred()
{
    resize(DesignedClientArea.width(), DesignedClientArea.height() + menuBar()->sizeHint().height());
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen()->availableGeometry()));
}

void frmMain::createControls()
{
    auto *client = new QWidget(this);
    // The smallest outer size, 6000 x 5610 twips, held by Qt itself so that dragging
    // smaller simply stops there.
    client->setMinimumSize(pixels(6000 - FrameWidthTwips), pixels(5610 - FrameHeightTwips));
    setCentralWidget(client);

    txtCommand = placed(new QLineEdit(client), "txtCommand", twipsRect(1740, 6720, 7695, 315));
    rtfLog = placed(new QPlainTextEdit(client), "rtfLog", twipsRect(60, 5220, 9375, 1455));
    rtfLog->setReadOnly(true);
    rtfLog->setTabChangesFocus(true);   // Tab leaves the log for the next control
    //: The log box's name for a screen reader.
    rtfLog->setAccessibleName(tr("Log"));
    createStatusFrame(client);
    picBoard = placed(new BoardSurface(m_state, client), "picBoard", twipsRect(4260, 0, 5160, 5100));
    //: The board's name for a screen reader.
    picBoard->setAccessibleName(tr("Board"));
    m_cancelWait = new WaitCancelButton(picBoard);
    //: The caption of the line where chat messages and commands are typed.
    const QString chatCaption = tr("Message\\command");
    lblChat = placed(new QLabel(chatCaption, client), "lblChat", twipsRect(120, 6780, 1455, 195));
    lblChat->setBuddy(txtCommand);   // names the message line for a screen reader
    m_captions.add({lblCurrentPlayerStat, lblCurrentPlayer});
    m_captions.add({lblCurrentTurnStat, lblCurrentTurn});
    m_captions.add({chkDebugRow});
    m_captions.add({lblChat, txtCommand});
    m_captions.addColumn({lblCurrentPlayer, lblCurrentTurn});
    m_captions.fit();
    // The layout places the switch and the message line, and sizes the status frame.
    m_heights.addFrame(framStatus, {lblCurrentPlayerStat, lblCurrentPlayer, lblCurrentTurnStat, lblCurrentTurn, chkDebugRow},
                       CaptionHeights::FrameHeight::SetByLayout);
    m_heights.addFrame(client, {lblChat, txtCommand}, CaptionHeights::FrameHeight::SetByLayout);
    fitSmallestSize();
    setTabOrder();
}

// Tab goes round the window as the eye reads it: the board, the status panel's switch,
// then the log and the message line below them.
void frmMain::setTabOrder()
{
    QWidget::setTabOrder(picBoard, chkDebugRow);
    QWidget::setTabOrder(chkDebugRow, rtfLog);
    QWidget::setTabOrder(rtfLog, txtCommand);
}

void frmMain::createStatusFrame(QWidget *client)
{
    framStatus = placed(new QFrame(client), "framStatus", twipsRect(60, -60, 4095, 5175));
    framStatus->setFrameStyle(QFrame::Box | QFrame::Sunken);
    //: The status panel's name for a screen reader.
    framStatus->setAccessibleName(tr("Status"));
    //: A switch that shows, square by square, how the game looks for a winning line.
    chkDebugRow = placed(new QCheckBox(tr("Debug row checking"), framStatus), "chkDebugRow",
                         twipsRect(240, 4740, 1815, 195));
    //: Caption of the name of the player whose turn it is.
    lblCurrentPlayerStat = placed(new QLabel(tr("Current player"), framStatus), "lblCurrentPlayerStat",
                                  twipsRect(180, 360, 1155, 195));
    lblCurrentPlayer = placed(borderedLabel(new QLabel(tr("Player 1"), framStatus), tr("Current player")), "lblCurrentPlayer",
                              twipsRect(1380, 300, 2475, 255));
    //: Caption of the number of the turn being played.
    lblCurrentTurnStat = placed(new QLabel(tr("Current turn"), framStatus), "lblCurrentTurnStat",
                                twipsRect(180, 660, 1155, 195));
    lblCurrentTurn = placed(borderedLabel(new QLabel(QStringLiteral("1"), framStatus), tr("Current turn")), "lblCurrentTurn",
                            twipsRect(1380, 600, 615, 255));
}

void frmMain::createMenu()
{
    //: The menu's title; the letter after & is unique in the menu bar.
    mnuGame = menuBar()->addMenu(tr("&Game"));
    mnuGame->setObjectName(QStringLiteral("mnuGame"));
    //: Game > New: starts a new game. The letters after & are unique in the menu.
    mnuGameNew = mnuGame->addAction(tr("&New"), QKeySequence(Qt::CTRL | Qt::Key_N),
                                    [this] { startNewGame(); });
    mnuGameNew->setObjectName(QStringLiteral("mnuGameNew"));
    // Game > End keeps its designed place and shortcut, and no action: a game ends with its
    // result, with Game > New, or with the program.
    //: Game > End: the item for ending the game being played.
    mnuGameEnd = mnuGame->addAction(tr("&End"));
    mnuGameEnd->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    mnuGameEnd->setObjectName(QStringLiteral("mnuGameEnd"));
    mnuGameSep1 = mnuGame->addSeparator();
    mnuGameSep1->setObjectName(QStringLiteral("mnuGameSep1"));
    //: Game > Exit: closes the program.
    mnGameExit = mnuGame->addAction(tr("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_Q),
                                    [this] { Form_Unload(); });
    mnGameExit->setObjectName(QStringLiteral("mnGameExit"));
}

void frmMain::Form_Load(std::function<void()> firstGameActive)
{
    m_log.LogInit(rtfLog);
    m_net.NetInit();
    // From the event loop, as every later game is: its dialog and its wait for a connection
    // run there, and nothing waits for them.
    QMetaObject::invokeMethod(this, [this, firstGameActive = std::move(firstGameActive)] {
        startNewGame([this, firstGameActive] {
            UpdateStatus();
            firstGameActive();
        });
    }, Qt::QueuedConnection);
}

// The new game's size changes the layout, so the window is laid out and painted again, and
// a screen reader reads the board anew.
void frmMain::startNewGame(std::function<void()> whenActive)
{
    modGame::NewGame(m_state, m_host, [this, whenActive = std::move(whenActive)] {
        boardAccessible::announceBoard(picBoard);
        requestPaint();
        whenActive();
    });
}

void frmMain::Form_Unload()
{
    modMain::ShutDown(m_host);
}

void frmMain::closeEvent(QCloseEvent *event)
{
    event->ignore();   // the program ends with ShutDown, the window with it
    Form_Unload();
}

void frmMain::UpdateStatus()
{
    const GameState &game = m_state.game;
    lblCurrentPlayer->setText(m_state.field.Players[size_t(game.CurrentPlayer)].Name);
    lblCurrentTurn->setText(QString::number(int16_t(game.TurnNumber + 1)));
}

void frmMain::Suspend()
{
    setGameMenuEnabled(false);
}

void frmMain::Continue()
{
    setGameMenuEnabled(true);
}

void frmMain::setGameMenuEnabled(bool enabled)
{
    mnuGame->setEnabled(enabled);
    // The items too, so that neither a shortcut nor any other way (an assistive tool's
    // "press") reaches them while the menu is out of use.
    for (QAction *item : mnuGame->actions())
        item->setEnabled(enabled);
}

// The board click, and Space or Enter on the board's keyboard cursor, so both are refused
// and logged alike.
void frmMain::placeMarkOn(int16_t column, int16_t row)
{
    modGame::chooseSquare(m_state, m_host, column, row);
}

void frmMain::chkDebugRow_Click()
{
    m_state.DebugRowChecking = chkDebugRow->checkState() != Qt::Unchecked;
    if (!m_state.DebugRowChecking)
        m_host.RedrawBoard();   // wipes the frames the line search drew
}

void frmMain::requestPaint()
{
    if (m_paintRequested)
        return;
    m_paintRequested = true;
    QMetaObject::invokeMethod(this, &frmMain::Form_Paint, Qt::QueuedConnection);
}

void frmMain::Form_Paint()
{
    m_paintRequested = false;
    if (isMinimized())
        return;   // below the smallest size; the layout waits until the window is restored
    if (snapBackToSmallestSize())
        return;   // the resize comes back here
    layOut();
    m_host.RedrawBoard();
}

// Qt asks the window manager to keep the window at least at its minimum size, but a
// window manager may ignore that, and without one nothing keeps it: the window snaps back.
bool frmMain::snapBackToSmallestSize()
{
    if (width() >= minimumWidth() && height() >= minimumHeight())
        return false;
    resize(size().expandedTo(minimumSize()));
    return true;
}

// Given when the window first shows, before it is mapped: no other control's size depends on
// it, and with many fonts installed, finding the one that stands in for Courier New would
// otherwise delay the New game dialog, which opens first, by about a millisecond.
void frmMain::useLogFont()
{
    QFont logFont(QStringLiteral("Courier New"));
    logFont.setPointSizeF(8.25);
    logFont.setStyleHint(QFont::Monospace);
    rtfLog->setFont(logFont);
}

void frmMain::showEvent(QShowEvent *event)
{
    useLogFont();   // the same font again changes nothing
    QMainWindow::showEvent(event);
    windowHandle()->installEventFilter(this);   // a second install only moves it to the front
    requestPaint();
}

void frmMain::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    requestPaint();
}

// A new font, from the desktop or set on the window, needs room of its own for the captions
// and the texts.
void frmMain::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // The designed font is set before the controls are made, and they start from it.
    if (event->type() == QEvent::FontChange && centralWidget()) {
        m_captions.fit();
        fitSmallestSize();
        requestPaint();
    }
}

bool frmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose)
        requestPaint();
    return QMainWindow::eventFilter(watched, event);
}
