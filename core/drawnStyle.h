// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/modDefs.h"

// Exactly "Default", compared case-sensitively, selects the drawn style; any other name,
// "default" included, names a style folder. Every drawing and sound request asks anew.
inline bool drawnStyleChosen(const Settings &settings)
{
    return settings.StyleName == QLatin1String("Default");
}
