// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "app/styleNames.h"

#include "app/terminalText.h"
#include "core/drawnStyle.h"
#include "stylefiles/styleCheck.h"
#include "stylefiles/styleList.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// The styles that can be named, for a message about a name that is none of them.
QString installedStyles(const QString &stylesFolder)
{
    QStringList names{drawnStyleName()};
    for (const QString &style : styleEntries(stylesFolder))
        names << terminalText(style);
    //: %1: the styles' names, with commas between them.
    return QCoreApplication::translate("styleNames", "The installed styles are %1.")
        .arg(names.join(QLatin1String(", ")));
}

} // namespace

QString noStyleText(const QString &stylesFolder, const QString &style)
{
    //: %1: the style's name, quoted; %2: the styles folder; %3: the sentence that lists the installed styles.
    return QCoreApplication::translate("styleNames", "There is no style %1 in %2. %3")
        .arg(quotedName(style), terminalText(stylesFolder), installedStyles(stylesFolder));
}

// A name without a slash is first an installed style's, as --style takes it (the drawn style has
// no folder); anything else is a folder's path.
QString folderToCheck(const QString &stylesFolder, const QString &styleOrFolder)
{
    const bool installed = !styleOrFolder.contains(u'/') && styleOrFolder != drawnStyleName() &&
                           styleEntries(stylesFolder).contains(styleOrFolder);
    return installed ? QDir(stylesFolder).filePath(styleOrFolder) : styleOrFolder;
}

QString uncheckableText(const QString &stylesFolder, const QString &styleOrFolder, StyleFileFault fault)
{
    const QString name = quotedName(styleOrFolder);
    if (fault == StyleFileFault::Missing && styleOrFolder == drawnStyleName())
        //: %1: the built-in style's name, "Default", which stays as it is.
        return QCoreApplication::translate(
            "styleNames", "The style '%1' is drawn by the program and has no files to check.")
            .arg(drawnStyleName());
    if (fault == StyleFileFault::Missing && !styleOrFolder.contains(u'/'))
        //: %1: the name, quoted; %2: the sentence that lists the installed styles.
        return QCoreApplication::translate("styleNames", "There is no style or folder %1. %2")
            .arg(name, installedStyles(stylesFolder));
    if (fault == StyleFileFault::Missing)
        return QCoreApplication::translate("styleNames", "There is no folder %1.").arg(name);
    if (fault == StyleFileFault::NotRegularFile)
        //: %1: a path, quoted.
        return QCoreApplication::translate("styleNames", "%1 is not a folder.").arg(name);
    //: %1: the folder's path, quoted; %2: why, such as "cannot be read (permission denied)".
    return QCoreApplication::translate("styleNames", "Cannot check the folder %1: %2.")
        .arg(name, styleFileFaultText(fault));
}

