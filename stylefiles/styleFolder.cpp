// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "stylefiles/styleFolder.h"

#include "core/dataFolder.h"

QString findStylesFolder(const QString &programFolder)
{
    return findDataFolder(programFolder, QStringLiteral("styles"));
}

QString styleFilePath(const QString &stylesFolder, const QString &style, const QString &file)
{
    return stylesFolder + QLatin1Char('/') + style + QLatin1Char('/') + file;
}
