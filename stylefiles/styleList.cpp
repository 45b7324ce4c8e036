// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "stylefiles/styleList.h"

#include <QDir>

QStringList styleEntries(const QString &stylesFolder)
{
    const QStringList entries = QDir(stylesFolder).entryList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot,
                                                             QDir::Name | QDir::IgnoreCase);
    QStringList styles;
    for (const QString &entry : entries) {
        if (!entry.contains(QLatin1Char('.')))
            styles << entry;
    }
    return styles;
}
