#include "modMain.h"

#include "modDefs.h"
#include "programHooks.h"

ProgramHooks hooks;

namespace modMain {

void Main()
{
    modDefs::InitDefaults();
    hooks.LoadNewGameDialog();
    hooks.LoadMainWindow();
    hooks.SetMainCaption(QStringLiteral("Krellum ") + state.VersionText);
    hooks.ShowMainWindow();
}

void ShutDown()
{
    hooks.ReleaseStyle();
    hooks.UnloadNewGameDialog();
    hooks.EndProcess();
}

} // namespace modMain
