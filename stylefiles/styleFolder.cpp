// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "stylefiles/styleFolder.h"

#include <QDir>

// Picks the folder that holds the styles and joins paths below it; nothing here checks that a
// style or one of its files exists.
QString findStylesFolder(const QString &programFolder)
{
    const QDir folder(programFolder);
    if (folder.exists(QStringLiteral("styles")))
        return folder.filePath(QStringLiteral("styles"));
    // cleanPath works on the text alone: /opt/bin/../share/krellum/styles becomes
    // /opt/share/krellum/styles.
    return QDir::cleanPath(folder.filePath(QStringLiteral("../share/krellum/styles")));
}

QString styleFilePath(const QString &stylesFolder, const QString &style, const QString &file)
{
    return stylesFolder + QLatin1Char('/') + style + QLatin1Char('/') + file;
}
