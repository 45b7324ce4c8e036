// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/modDefs.h"

// The one name of the drawn style, offered first by the dialog. Exactly this name, compared
// case-sensitively, selects it; any other name, "default" included, names a style folder.
inline QString drawnStyleName()
{
    return QStringLiteral("Default");
}

// Every drawing and sound request asks anew.
inline bool drawnStyleChosen(const Settings &settings)
{
    return settings.StyleName == drawnStyleName();
}
