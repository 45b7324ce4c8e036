// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

// stylefiles/: reading and checking the files of a style folder, with no widget and no sound
// output. Every reader starts here, with a bounded read of a regular file; the bitmaps
// (bmpHeader, bmpRle, styleBitmap) and waves (waveFile, styleSoundFile) are checked from
// their bytes, and styleCheck reports on a whole folder with those same readers.

#include <QByteArray>
#include <QString>

// Why a file of a style folder could not be read; None when it was.
enum class StyleFileFault {
    None,
    Missing,            // nothing of that name
    PermissionDenied,   // the file, or a folder on its way, may not be read
    PathTooLong,        // longer than the system takes, as a whole or in one name
    NotRegularFile,     // a folder, a FIFO, a device, or a link to one
    TooLarge,           // more bytes than any file of its kind that the game accepts
    Unreadable,         // the system refused to read it
};

// The fault of a path that the system would not open or look up, from its errno.
StyleFileFault pathFault(int error);

struct StyleFileContents {
    QByteArray bytes;
    StyleFileFault fault = StyleFileFault::None;
};

// Reads a whole file of a style folder, never more than maxBytes and never waiting: only a
// regular file is read (a link is followed to one), opened without blocking, so a FIFO or a
// device can neither hang the game nor feed it without end, and a larger file, a sparse
// one of many gigabytes included, is refused from its size before a byte is read.
StyleFileContents readStyleFile(const QString &path, qint64 maxBytes);
