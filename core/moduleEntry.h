#pragma once

#include <QString>
#include <QStringList>

// The entry point `name` of the first of the modules at `paths` that has it; the module
// stays loaded for the rest of the run, as what the entry point makes is used until the end.
// Null when none has it, with each path's reason in `whyNot`.
QFunctionPointer loadModuleEntry(const QStringList &paths, const char *name, QString &whyNot);
