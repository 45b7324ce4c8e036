// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "stylefiles/styleCheck.h"

#include "core/styleFileNames.h"
#include "stylefiles/fileFormat.h"
#include "stylefiles/styleBitmap.h"
#include "stylefiles/styleSoundFile.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <sys/stat.h>

#include <cerrno>

namespace {

// What the report says of one file.
struct FileLine {
    QString text;
    bool used = false;
};

QString bytesText(qint64 bytes)
{
    return QLocale(QLocale::English).toString(bytes);
}

QString sizeText(QSize size)
{
    return QStringLiteral("%1 × %2").arg(size.width()).arg(size.height());
}

QString bitmapLimits()
{
    return QStringLiteral("a bitmap may have at most %1 × %1 pixels and %2 bytes")
        .arg(MaxBitmapEdge)
        .arg(bytesText(MaxBitmapFileBytes));
}

QString soundLimits()
{
    return QStringLiteral("a sound may have at most %1 bytes").arg(bytesText(MaxSoundFileBytes));
}

// A file refused for its size, by its own size; or by the bound where the system's size says
// less (the file grew, or its size says nothing, as those of /proc do).
QString tooLargeText(const QString &path, qint64 maxBytes, const QString &limits)
{
    const qint64 size = QFileInfo(path).size();
    const QString bytes = size > maxBytes ? bytesText(size) : QStringLiteral("more than %1").arg(bytesText(maxBytes));
    return QStringLiteral("too large: %1 bytes; %2").arg(bytes, limits);
}

QString fileFaultText(StyleFileFault fault, const QString &path, qint64 maxBytes, const QString &limits)
{
    return fault == StyleFileFault::TooLarge ? tooLargeText(path, maxBytes, limits) : styleFileFaultText(fault);
}

// A file of another kind than its name says, named by what its first bytes are.
QString notOfItsKindText(const QString &kind, const QString &path, qint64 maxBytes)
{
    const QString format = formatOfFirstBytes(readStyleFile(path, maxBytes).bytes);
    return format.isEmpty() ? QStringLiteral("not %1").arg(kind) : QStringLiteral("not %1: it is %2").arg(kind, format);
}

QString untakenHeaderText(uint32_t infoSize)
{
    const QString kind = infoSize == 52 ? QStringLiteral("BITMAPV2INFOHEADER") : QStringLiteral("BITMAPV3INFOHEADER");
    return QStringLiteral("a %1 (a header of %2 bytes), a kind of header that Qt's reader does not take").arg(kind).arg(infoSize);
}

QString bitmapFaultText(const StyleBitmap &bitmap, const QString &path)
{
    switch (bitmap.bitmapFault) {
    case BitmapFault::NotBmp:
        return notOfItsKindText(QStringLiteral("a BMP file"), path, MaxBitmapFileBytes);
    case BitmapFault::UnreadableHeader:
        return QStringLiteral("unreadable header");
    case BitmapFault::UntakenHeader:
        return untakenHeaderText(bitmap.header.infoSize);
    case BitmapFault::BadBitCount:
        return QStringLiteral("bad bit count: %1 bits a pixel, where a BMP has 1, 4, 8, 16, 24 or 32")
            .arg(bitmap.header.bitsPerPixel);
    case BitmapFault::TooManyPixels:
        return QStringLiteral("too large: %1 pixels; %2").arg(sizeText(bitmap.header.size()), bitmapLimits());
    case BitmapFault::Truncated:
        return QStringLiteral("truncated: the file is shorter than its header says");
    case BitmapFault::BadRle:
        return QStringLiteral("bad RLE: its compressed rows do not set every pixel");
    case BitmapFault::Undecodable:
    case BitmapFault::None:
        break;
    }
    return QStringLiteral("a kind of BMP that Qt's reader does not take");
}

QString usedBitmapText(QSize size, bool highlight)
{
    const QSize square(styleBitmapEdge, styleBitmapEdge);
    if (size == square)
        return QStringLiteral("used as it is (%1)").arg(sizeText(size));
    const QString used = sizeText(size.boundedTo(square));
    const QString rest = highlight ? QStringLiteral("white, which leaves the square as it is")
                                   : QStringLiteral("the board's background");
    if (size.width() >= square.width() && size.height() >= square.height())
        return QStringLiteral("cropped: %1, of which the top-left %2 is used").arg(sizeText(size), used);
    return QStringLiteral("padded: %1 is smaller than %2; the rest of the square shows %3")
        .arg(sizeText(size), sizeText(square), rest);
}

// What Qt's reader warns of, once for every entry too many: a palette with more colours than
// the bit count can name. Only the first ones show; the others are no fault, but may be
// colours the maker meant to see.
QString paletteNote(const BmpHeader &header)
{
    if (header.bitsPerPixel > 8)
        return QString();
    const uint32_t indexable = 1u << header.bitsPerPixel;
    if (header.coloursUsed <= indexable)
        return QString();
    return QStringLiteral("; its palette lists %1 colours, of which %2 bit%3 a pixel can show only the first %4")
        .arg(header.coloursUsed)
        .arg(header.bitsPerPixel)
        .arg(header.bitsPerPixel == 1 ? QString() : QStringLiteral("s"))
        .arg(indexable);
}

FileLine bitmapLine(const QString &folder, std::string_view file)
{
    const QString name = styleFiles::name(file);
    const QString path = QDir(folder).filePath(name);
    const StyleBitmap bitmap = readStyleBitmap(path, Qt::white);
    if (!bitmap.image.isNull()) {
        const QString used = usedBitmapText(bitmap.header.size(), file == styleFiles::Highlight);
        return {name + QStringLiteral(": ") + used + paletteNote(bitmap.header), true};
    }
    const QString why = bitmap.fileFault != StyleFileFault::None
                            ? fileFaultText(bitmap.fileFault, path, MaxBitmapFileBytes, bitmapLimits())
                            : bitmapFaultText(bitmap, path);
    return {name + QStringLiteral(": not used, drawn as the built-in style draws it: ") + why, false};
}

QString formatText(const PcmFormat &format)
{
    return QStringLiteral("%1 channel%2, %3-bit, %4 Hz")
        .arg(format.channels)
        .arg(format.channels == 1 ? QString() : QStringLiteral("s"))
        .arg(format.bitsPerSample)
        .arg(format.sampleRate);
}

QString waveFaultText(const StyleSoundFile &file, const QString &path)
{
    switch (file.waveFault) {
    case WaveFault::NotWave:
        return notOfItsKindText(QStringLiteral("a RIFF WAVE file"), path, MaxSoundFileBytes);
    case WaveFault::NotPcm:
        return QStringLiteral("not PCM: compressed or floating-point samples");
    case WaveFault::UnplayableFormat:
        return QStringLiteral("%1, which the player does not take (it takes 8, 16 or 32 bits, 1 to 8 channels, "
                              "8 to 192 kHz)")
            .arg(formatText(file.sound.format));
    case WaveFault::Truncated:
        return QStringLiteral("truncated: the file holds less than its header says, or no samples");
    case WaveFault::UnreadableHeader:
    case WaveFault::None:
        break;
    }
    return QStringLiteral("unreadable header");
}

FileLine soundLine(const QString &folder, std::string_view file)
{
    const QString name = styleFiles::name(file);
    const QString path = QDir(folder).filePath(name);
    const StyleSoundFile sound = readStyleSound(path);
    if (sound.playable())
        return {name + QStringLiteral(": played: PCM, ") + formatText(sound.sound.format), true};
    const QString why = sound.fileFault != StyleFileFault::None
                            ? fileFaultText(sound.fileFault, path, MaxSoundFileBytes, soundLimits())
                            : waveFaultText(sound, path);
    return {name + QStringLiteral(": not played, silent: ") + why, false};
}

QString summaryLine(qsizetype used, qsizetype files)
{
    QString summary = QStringLiteral("%1 of %2 files used").arg(used).arg(files);
    if (used == files)
        return summary;
    return summary + QStringLiteral("; %1 drawn or played as in the built-in style").arg(files - used);
}

// How to save a file that the game takes as it is, for the kinds of file that were not used.
QString adviceLine(bool bitmapUnused, bool soundUnused)
{
    QStringList ways;
    if (bitmapUnused)
        ways << QStringLiteral("a picture as a %1 × %1 BMP, 24 bits").arg(styleBitmapEdge);
    if (soundUnused)
        ways << QStringLiteral("a sound as a PCM WAV, 16 bits");
    return QStringLiteral("To make a file that is used, save ") + ways.join(QStringLiteral(", and "));
}

} // namespace

StyleReport checkStyle(const QString &folder)
{
    StyleReport report;
    qsizetype used = 0;
    bool bitmapUnused = false;
    bool soundUnused = false;
    for (const std::string_view file : styleFiles::Bitmaps) {
        const FileLine line = bitmapLine(folder, file);
        report.lines << line.text;
        used += line.used;
        bitmapUnused = bitmapUnused || !line.used;
    }
    for (const std::string_view file : styleFiles::Sounds) {
        const FileLine line = soundLine(folder, file);
        report.lines << line.text;
        used += line.used;
        soundUnused = soundUnused || !line.used;
    }
    report.everyFileUsed = !bitmapUnused && !soundUnused;
    report.lines << summaryLine(used, report.lines.size());
    if (!report.everyFileUsed)
        report.lines << adviceLine(bitmapUnused, soundUnused);
    return report;
}

StyleFileFault styleFolderFault(const QString &folder)
{
    struct stat status {};
    if (::stat(QFile::encodeName(folder).constData(), &status) != 0)
        return pathFault(errno);
    return S_ISDIR(status.st_mode) ? StyleFileFault::None : StyleFileFault::NotRegularFile;
}

QString styleFileFaultText(StyleFileFault fault)
{
    switch (fault) {
    case StyleFileFault::Missing:
        return QStringLiteral("missing");
    case StyleFileFault::PermissionDenied:
        return QStringLiteral("cannot be read (permission denied)");
    case StyleFileFault::PathTooLong:
        return QStringLiteral("path too long");
    case StyleFileFault::NotRegularFile:
        return QStringLiteral("not a regular file (a folder, a FIFO, a device, or a link to one)");
    case StyleFileFault::TooLarge:
        return QStringLiteral("too large");
    case StyleFileFault::Unreadable:
    case StyleFileFault::None:
        break;
    }
    return QStringLiteral("unreadable");
}
