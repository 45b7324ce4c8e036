#include "program.h"

#include "boardAccessible.h"
#include "boardPainter.h"
#include "boardSurface.h"
#include "frmMain.h"
#include "frmNewGame.h"
#include "messageBoxes.h"
#include "modLog.h"
#include "modNet.h"
#include "programHooks.h"
#include "styleImages.h"
#include "styleSound.h"

#include <QApplication>
#include <QIcon>
#include <QPointer>

#include <unistd.h>

namespace program {

namespace {
QPointer<frmMain> main;
QPointer<frmNewGame> newGame;
}

frmMain *mainWindow()
{
    return main;
}

void setApplicationIcon()
{
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/org.krellum.Krellum.svg")));
}

void wireHooks()
{
    hooks.LoadNewGameDialog = [] {
        newGame = new frmNewGame;
        newGame->Form_Load();
    };
    hooks.ShowNewGameDialog = [] {
        newGame->exec();
        if (main)
            main->requestPaint();   // the dialog's place needs painting again
    };
    hooks.UnloadNewGameDialog = [] { delete newGame; };
    hooks.LoadMainWindow = [] {
        main = new frmMain;
        // The main window owns the dialog from now on, which keeps the dialog above it
        // and out of the task bar.
        newGame->setParent(main, newGame->windowFlags());
        modNet::bindWindow({.Suspend = [] { main->Suspend(); },
                            .Continue = [] { main->Continue(); },
                            .txtCommand = main->txtCommand,
                            .board = main->picBoard});
        main->Form_Load();
    };
    hooks.ShowMainWindow = [] { main->show(); };
    hooks.SetMainCaption = [](const QString &caption) { main->setWindowTitle(caption); };
    // The core asks for the status through its hook only at the end of a new game, once
    // the new board is set up: the moment a screen reader has to read the board anew.
    hooks.UpdateStatus = [] {
        main->UpdateStatus();
        boardAccessible::announceBoard(main->picBoard);
    };
    hooks.ConfirmEndGame = [] { return messageBoxes::confirmEndGame(main); };
    hooks.ShowResult = [](const QString &text) { messageBoxes::showResult(main, text); };
    // Nothing else may run once shutting down has begun, and the first game's set-up
    // runs before the event loop, where quit() would do nothing.
    hooks.EndProcess = [] { _exit(0); };
    hooks.AttachBoard = [] { modBoard::AttachBoard(main ? main->picBoard : nullptr); };
    hooks.RedrawBoard = modBoard::RedrawBoard;
    hooks.DrawCell = [](int16_t x, int16_t y) {
        modBoard::DrawCell(x, y);
        boardAccessible::announceCell(main->picBoard, x, y);   // a mark was placed
    };
    hooks.HighlightCell = modBoard::HighlightCell;
    hooks.HighlightLine = modBoard::HighlightLine;
    hooks.RefreshBoard = modBoard::refreshBoard;
    hooks.ReleaseStyle = modBoard::ReleaseStyle;
    hooks.PlayStyleSound = modUtil::PlayStyleSound;
    hooks.LogLine = modLog::LogLine;
    hooks.NetStart = modNet::NetStart;
    hooks.NetSeed = modNet::NetSeed;
}

} // namespace program
