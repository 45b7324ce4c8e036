// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include "stylefiles/styleFile.h"

#include <QString>

// What the command line makes of the style names it is given, and what it says of one that
// names nothing: the messages list the styles installed in stylesFolder, and quote a name
// with its control characters escaped.

// Why --style names no installed style.
QString noStyleText(const QString &stylesFolder, const QString &style);

// The folder that --check-style means.
QString folderToCheck(const QString &stylesFolder, const QString &styleOrFolder);

// Why --check-style cannot check what it was given, from the folder's fault.
QString uncheckableText(const QString &stylesFolder, const QString &styleOrFolder, StyleFileFault fault);
