// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "stylefiles/fileFormat.h"

#include <QCoreApplication>

#include <array>

namespace {

struct Signature {
    QByteArrayView bytes;
    qsizetype at;   // where in the file they stand
};

struct Format {
    Signature first;
    Signature second;   // empty when the first says enough
    const char *name;
};

// The formats an author is likely to have at hand; RIFF holds waves and WebP images alike.
// Their names complete "not a BMP file: it is %2" in the style check's report.
constexpr std::array<Format, 10> formats = {{
    {{"\x89PNG\r\n\x1a\n", 0}, {}, QT_TRANSLATE_NOOP("fileFormat", "a PNG image")},
    {{"\xff\xd8\xff", 0}, {}, QT_TRANSLATE_NOOP("fileFormat", "a JPEG image")},
    {{"GIF87a", 0}, {}, QT_TRANSLATE_NOOP("fileFormat", "a GIF image")},
    {{"GIF89a", 0}, {}, QT_TRANSLATE_NOOP("fileFormat", "a GIF image")},
    {{"RIFF", 0}, {"WEBP", 8}, QT_TRANSLATE_NOOP("fileFormat", "a WebP image")},
    {{"RIFF", 0}, {"WAVE", 8}, QT_TRANSLATE_NOOP("fileFormat", "a WAVE sound")},
    {{"BM", 0}, {}, QT_TRANSLATE_NOOP("fileFormat", "a BMP image")},
    {{"ID3", 0}, {}, QT_TRANSLATE_NOOP("fileFormat", "an MP3 sound")},
    {{"OggS", 0}, {}, QT_TRANSLATE_NOOP("fileFormat", "an Ogg file")},
    {{"fLaC", 0}, {}, QT_TRANSLATE_NOOP("fileFormat", "a FLAC sound")},
}};

bool holds(QByteArrayView bytes, Signature signature)
{
    return signature.bytes.isEmpty() ||
           (bytes.size() >= signature.at + signature.bytes.size() &&
            bytes.sliced(signature.at, signature.bytes.size()) == signature.bytes);
}

// An MPEG audio frame without an ID3 tag before it: eleven bits of frame sync, then a
// version other than the reserved one and layer III.
bool isMp3Frame(QByteArrayView bytes)
{
    if (bytes.size() < 2 || uchar(bytes[0]) != 0xff)
        return false;
    const uchar second = uchar(bytes[1]);
    const int version = (second >> 3) & 3;
    const int layer = (second >> 1) & 3;
    return (second & 0xe0) == 0xe0 && version != 1 && layer == 1;
}

} // namespace

QString formatOfFirstBytes(QByteArrayView bytes)
{
    if (bytes.isEmpty()) {
        //: Completes "not a BMP file: it is %2": the file holds nothing.
        return QCoreApplication::translate("fileFormat", "empty");
    }
    for (const Format &format : formats) {
        if (holds(bytes, format.first) && holds(bytes, format.second))
            return QCoreApplication::translate("fileFormat", format.name);
    }
    return isMp3Frame(bytes) ? QCoreApplication::translate("fileFormat", "an MP3 sound") : QString();
}
