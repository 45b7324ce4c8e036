// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QStringList>

// The styles the styles folder offers besides "Default": every entry whose name has no
// extension, folders and plain files alike, sorted without regard to case so that the
// list reads the same on every file system.
QStringList styleEntries(const QString &stylesFolder);
