// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "core/modDefs.h"

#include <QCoreApplication>

namespace {

QString versionText(int major, int minor, int revision)
{
    //: In the main window's title after "Krellum", and printed by --version; %1.%2: the version, %3: the build.
    return QCoreApplication::translate("modDefs", "Version %1.%2 Build %3").arg(major).arg(minor).arg(revision);
}

} // namespace

namespace modDefs {

QString programVersionText()
{
    return versionText(KRELLUM_VERSION_MAJOR, KRELLUM_VERSION_MINOR, KRELLUM_VERSION_PATCH);
}

// Assigning a whole fresh State also discards the board, the players and the chosen settings.
void InitDefaults(State &state)
{
    state = State{};
}

void AllocateBoard(State &state)
{
    state.field.Board = BoardArray(state.settings.BoardWidth, state.settings.BoardHeight);
}

} // namespace modDefs
