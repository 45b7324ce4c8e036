// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "stylefiles/fileFormat.h"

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
constexpr std::array<Format, 10> formats = {{
    {{"\x89PNG\r\n\x1a\n", 0}, {}, "a PNG image"},
    {{"\xff\xd8\xff", 0}, {}, "a JPEG image"},
    {{"GIF87a", 0}, {}, "a GIF image"},
    {{"GIF89a", 0}, {}, "a GIF image"},
    {{"RIFF", 0}, {"WEBP", 8}, "a WebP image"},
    {{"RIFF", 0}, {"WAVE", 8}, "a WAVE sound"},
    {{"BM", 0}, {}, "a BMP image"},
    {{"ID3", 0}, {}, "an MP3 sound"},
    {{"OggS", 0}, {}, "an Ogg file"},
    {{"fLaC", 0}, {}, "a FLAC sound"},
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
    if (bytes.isEmpty())
        return QStringLiteral("empty");
    for (const Format &format : formats) {
        if (holds(bytes, format.first) && holds(bytes, format.second))
            return QString::fromLatin1(format.name);
    }
    return isMp3Frame(bytes) ? QStringLiteral("an MP3 sound") : QString();
}
