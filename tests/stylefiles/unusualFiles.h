// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <sys/stat.h>

// Things under a style file's name that are no ordinary file of a sensible size, made where
// a test wants them.
enum class SpecialFile {
    Sparse50GB,      // a regular file of 50 GB that takes no room on the disk
    LinkToDevZero,   // endless zeros
    Fifo,            // opening it for reading waits for a writer that never comes
    Folder,          // a directory under the file's name
};

inline bool makeSpecialFile(SpecialFile kind, const QString &path)
{
    QFile::remove(path);
    switch (kind) {
    case SpecialFile::Sparse50GB: {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.resize(50LL * 1000 * 1000 * 1000);
    }
    case SpecialFile::LinkToDevZero:
        return QFile::link(QStringLiteral("/dev/zero"), path);
    case SpecialFile::Fifo:
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    case SpecialFile::Folder:
        return QDir().mkdir(path);
    }
    return false;
}

// Removes what makeSpecialFile made, a folder included.
inline void removeSpecialFile(const QString &path)
{
    if (!QFile::remove(path))
        QDir().rmdir(path);
}
