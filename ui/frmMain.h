// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ui/captionHeights.h"
#include "ui/captionRows.h"
#include "ui/modLog.h"

#include <QMainWindow>

#include <cstdint>
#include <functional>

class BoardSurface;
class GameHost;
class NetConnection;
class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class WaitCancelButton;
struct State;

// The main window: board, status panel, log, message line and the Game menu.
class frmMain : public QMainWindow {
    Q_OBJECT
public:
    // The window shows and changes the state, asks the rest of the program for what the game
    // needs through the host, and serves the network module's chat and waits.
    frmMain(State &state, GameHost &host, NetConnection &net, QWidget *parent = nullptr);

    // Binds the log and the network module, and sets up the first game once the event loop
    // runs; firstGameActive runs when that game is active.
    void Form_Load(std::function<void()> firstGameActive);
    void Form_Unload();

    void LogLine(const QString &text) { m_log.LogLine(text); }
    void UpdateStatus();
    void Suspend();
    void Continue();

    // Lays the window out and repaints the board soon, from the event loop: painting
    // from inside a paint event would make Qt paint again, for ever.
    void requestPaint();

    QLineEdit *txtCommand;
    QPlainTextEdit *rtfLog;
    QFrame *framStatus;
    QCheckBox *chkDebugRow;
    QLabel *lblCurrentPlayerStat;
    QLabel *lblCurrentPlayer;
    QLabel *lblCurrentTurnStat;
    QLabel *lblCurrentTurn;
    BoardSurface *picBoard;
    QLabel *lblChat;

    QMenu *mnuGame;
    QAction *mnuGameNew;
    QAction *mnuGameEnd;
    QAction *mnuGameSep1;
    QAction *mnGameExit;

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void useLogFont();
    void createStatusFrame(QWidget *client);
    void createMenu();
    void openCentred();
    void connectNetwork();
    void txtCommand_KeyPress();

    void startNewGame(std::function<void()> whenActive = [] {});
    void Form_Paint();
    bool snapBackToSmallestSize();
    void placeMarkOn(int16_t column, int16_t row);
    void setTabOrder();
    void chkDebugRow_Click();
    void setGameMenuEnabled(bool enabled);

    // The layout, in frmMainLayout.cpp.
    void layOut();
    bool layOutPass();
    int32_t outerWidth() const;
    int32_t outerHeight() const;
    int32_t smallestStatusWidth() const;
    int32_t messageLineGrowth() const;
    void fitSmallestSize();
    int32_t boardHeightInTwips(int32_t designedHeight) const;

    State &m_state;
    GameHost &m_host;
    NetConnection &m_net;
    MessageLog m_log;
    CaptionRows m_captions;
    CaptionHeights m_heights;
    WaitCancelButton *m_cancelWait;
    bool m_paintRequested = false;
};
