#include "program.h"

#include "boardSurface.h"
#include "frmMain.h"
#include "messageBoxes.h"
#include "modLog.h"
#include "modNet.h"
#include "programHooks.h"

#include <QPointer>

#include <unistd.h>

namespace program {

namespace {
QPointer<frmMain> main;
}

frmMain *mainWindow()
{
    return main;
}

void wireHooks()
{
    hooks.LoadMainWindow = [] {
        main = new frmMain;
        modNet::bindWindow({.Suspend = [] { main->Suspend(); },
                            .Continue = [] { main->Continue(); },
                            .txtCommand = main->txtCommand,
                            .board = main->picBoard});
        main->Form_Load();
    };
    hooks.ShowMainWindow = [] { main->show(); };
    hooks.SetMainCaption = [](const QString &caption) { main->setWindowTitle(caption); };
    hooks.UpdateStatus = [] { main->UpdateStatus(); };
    hooks.ConfirmEndGame = [] { return messageBoxes::confirmEndGame(main); };
    hooks.ShowResult = [](const QString &text) { messageBoxes::showResult(main, text); };
    // Nothing else may run once shutting down has begun, and the first game's set-up
    // runs before the event loop, where quit() would do nothing.
    hooks.EndProcess = [] { _exit(0); };
    hooks.LogLine = modLog::LogLine;
    hooks.NetStart = modNet::NetStart;
    hooks.NetSeed = modNet::NetSeed;
}

} // namespace program
