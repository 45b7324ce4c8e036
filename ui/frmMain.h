#pragma once

#include <QMainWindow>

class BoardSurface;
class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class SocketControl;

// The main window: board, status panel, log, message line and the Game menu.
class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(QWidget *parent = nullptr);

    void Form_Load();
    void Form_Unload();

    void UpdateStatus();
    void Suspend();
    void Continue();

    SocketControl *sckMain;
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

private:
    void createControls();
    void createStatusFrame(QWidget *client);
    void createMenu();
};
