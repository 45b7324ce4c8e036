// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "core/modMain.h"

#include "core/gameHost.h"
#include "core/modDefs.h"

namespace modMain {

void Main(State &state, GameHost &host)
{
    modDefs::InitDefaults(state);
    host.LoadNewGameDialog();
    host.LoadMainWindow([&state, &host] {
        host.SetMainCaption(QStringLiteral("Krellum ") + state.VersionText);
        host.ShowMainWindow();
    });
}

void ShutDown(GameHost &host)
{
    host.ReleaseStyle();
    host.UnloadNewGameDialog();
    // Comes last, as nothing placed after the end of the process could be relied on to run.
    host.EndProcess();
}

} // namespace modMain
