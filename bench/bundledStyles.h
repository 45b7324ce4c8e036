#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QString>

// The game finds its styles beside its executable; so does a benchmark program, through a
// link to the folder the build made.
inline void linkBundledStyles()
{
    const QString styles = QCoreApplication::applicationDirPath() + QStringLiteral("/styles");
    if (!QFile::exists(styles))
        QFile::link(QStringLiteral(KRELLUM_STYLES_DIR), styles);
}
