/*
 * Tries the paths in order and returns the first entry point that resolves; destroying the local
 * QLibrary does not unload its module, so the pointer stays usable.
 */
#include "core/moduleEntry.h"

#include <QLibrary>

QFunctionPointer loadModuleEntry(const QStringList &paths, const char *name, QString &whyNot)
{
    QStringList reasons;
    for (const QString &path : paths) {
        QLibrary module(path);
        if (const QFunctionPointer entry = module.resolve(name))
            return entry;
        reasons << module.errorString();
    }
    whyNot = paths.isEmpty() ? QStringLiteral("no place to look for it was given") : reasons.join(QStringLiteral("; "));
    return nullptr;
}
