// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "bmpFiles.h"
#include "waveFiles.h"

#include <QDir>
#include <QFile>

#include <cstdio>

// Writes the seeds of the bitmap and wave targets, made by the tests' own file builders, into
// a folder of the build: a sub-folder for each target, a file for each seed.

namespace {

using bmpFiles::Header;
using bmpFiles::Picture;
using bmpFiles::Rows;

// True only when every byte was accepted, so a short write counts as a failure. Opening truncates,
// so a second run into the same folder replaces the seeds.
bool write(const QDir &folder, const QString &name, const QByteArray &bytes)
{
    QFile file(folder.filePath(name));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

Picture picture()
{
    Picture picture{7, 4, {}};
    // One colour for each of the 7 x 4 pixels, with factors that keep every channel within 0 to
    // 255: the last, i = 27, gives 243, 66, 999 % 256 = 231 and alpha 155.
    for (int i = 0; i < 28; ++i)
        picture.colours << qRgba(i * 9, 255 - i * 7, (i * 37) % 256, 128 + i);
    return picture;
}

// Each name becomes part of a file name, so it must be unique here or one seed would overwrite
// another.
QList<std::pair<QString, bmpFiles::Bitmap>> varieties()
{
    const Picture p = picture();
    const bmpFiles::Masks rgb565 = {0xF800, 0x07E0, 0x001F};
    QList<std::pair<QString, bmpFiles::Bitmap>> list;
    for (const int bits : {1, 4, 8})
        list << std::pair{QStringLiteral("%1-bit").arg(bits), bmpFiles::indexed(p, bits, Rows::BottomUp)};
    for (const int bits : {16, 24, 32})
        list << std::pair{QStringLiteral("%1-bit").arg(bits), bmpFiles::direct(p, bits, Rows::TopDown)};
    list << std::pair{QStringLiteral("16-bit-fields"), bmpFiles::direct(p, 16, Rows::BottomUp, rgb565)}
         << std::pair{QStringLiteral("32-bit-fields"), bmpFiles::direct(p, 32, Rows::BottomUp, bmpFiles::xrgb)};
    for (const int bits : {8, 4}) {
        list << std::pair{QStringLiteral("rle%1-runs").arg(bits), bmpFiles::rle(p, bits, bmpFiles::Rle::Runs)}
             << std::pair{QStringLiteral("rle%1-literal").arg(bits), bmpFiles::rle(p, bits, bmpFiles::Rle::Literal)};
    }
    return list;
}

bool writeBitmaps(const QDir &folder)
{
    bool written = true;
    for (const Header header : {Header::Core, Header(16), Header::Info, Header::V3, Header::Os2v2, Header::V4, Header::V5}) {
        // The pair is taken by value, so setting the header changes a copy.
        for (auto [name, bitmap] : varieties()) {
            bitmap.header = header;
            // The write stands before `written`, so one failure is remembered but does not keep
            // the remaining seeds from being tried.
            written = write(folder, QStringLiteral("header%1-%2").arg(int(header)).arg(name), bmpFiles::file(bitmap)) && written;
        }
    }
    return written;
}

// The structure-aware target's first choices: header size, fields, width, height, planes,
// bit count, compression.
bool writeHeaderChoices(const QDir &folder)
{
    bool written = true;
    for (int size = 0; size < 11; ++size)
        for (int bits = 0; bits < 6; ++bits)
            for (int compression = 0; compression < 3; ++compression) {
                // Read by chooseHeader() in this order, so the two must change together. The 1
                // keeps the fields that suit the header size, 0 then 6 gives width 1 + 6 = 7, and
                // 0 then 4 gives height 4. For example, choice-4-2-2 is a 40-byte header, 4 bits
                // and compression 2. The bytes end here, so every later choice is the first.
                const char choices[] = {char(size), 1, 0, 6, 0, 4, 0, char(bits), char(compression)};
                written = write(folder, QStringLiteral("choice-%1-%2-%3").arg(size).arg(bits).arg(compression),
                                QByteArray(choices, sizeof choices)) && written;
            }
    return written;
}

bool writeWaves(const QDir &folder)
{
    using namespace waveFiles;
    // 400 bytes divide into whole frames for each format below, such as 200 of 8-bit stereo or 100
    // of 32-bit mono.
    QByteArray samples(400, '\x40');
    return write(folder, QStringLiteral("tone"), tone(0.01)) &&
           write(folder, QStringLiteral("8-bit-stereo"), riff(format(2, 8, 8000) + chunk("data", samples))) &&
           write(folder, QStringLiteral("32-bit"), riff(format(1, 32, 48000) + chunk("data", samples))) &&
           write(folder, QStringLiteral("list-before-format"),
                 riff(chunk("LIST", "odd") + format(1, 16, 22050) + chunk("data", samples))) &&
           write(folder, QStringLiteral("data-before-format"), riff(chunk("data", samples) + format(1, 16, 22050))) &&
           write(folder, QStringLiteral("float"), riff(format(1, 32, 44100, 3) + chunk("data", samples))) &&
           write(folder, QStringLiteral("cut-short"), cutShort().left(2000));
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    const QStringList targets = {QStringLiteral("bmpFile"), QStringLiteral("bmpHeader"), QStringLiteral("waveFile")};
    // The folders must exist first, because opening a file for writing does not create its
    // directory.
    for (const QString &target : targets)
        if (!root.mkpath(target))
            return 1;
    const bool written = writeBitmaps(QDir(root.filePath(targets[0]))) && writeHeaderChoices(QDir(root.filePath(targets[1]))) &&
                         writeWaves(QDir(root.filePath(targets[2])));
    return written ? 0 : 1;
}
