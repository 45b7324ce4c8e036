// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "core/dataFolder.h"

#include <QDir>

QString findDataFolder(const QString &programFolder, const QString &name)
{
    const QDir folder(programFolder);
    if (folder.exists(name))
        return folder.filePath(name);
    return QDir::cleanPath(folder.filePath(QStringLiteral("../share/krellum/") + name));
}
