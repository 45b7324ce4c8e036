/*
 * Resolves the styles path from the executable's location and keeps it in a function static.
 */
#include "styleFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace {

QString findStylesFolder()
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    if (programFolder.exists(QStringLiteral("styles")))
        return programFolder.filePath(QStringLiteral("styles"));
    // From /opt/bin this gives /opt/share/krellum/styles, with the dots folded away.
    return QDir::cleanPath(programFolder.filePath(QStringLiteral("../share/krellum/styles")));
}

} // namespace

QString stylesFolder()
{
    static const QString folder = findStylesFolder();
    return folder;
}
