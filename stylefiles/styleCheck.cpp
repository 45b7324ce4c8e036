// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "stylefiles/styleCheck.h"

#include "core/styleFileNames.h"
#include "stylefiles/fileFormat.h"
#include "stylefiles/styleBitmap.h"
#include "stylefiles/styleSoundFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <sys/stat.h>

#include <cerrno>

namespace {

// What the report says of one file.
struct FileLine {
    // The whole line, beginning with the file's name.
    QString text;
    bool used = false;
};

// A count of bytes with its digits grouped as the report's language groups them.
QString bytesText(qint64 bytes)
{
    //: The language whose digit grouping the report's byte counts follow, as a locale name ("de", "fr").
    return QLocale(QCoreApplication::translate("styleCheck", "en", "locale of the numbers")).toString(bytes);
}

QString sizeText(QSize size)
{
    return QStringLiteral("%1 × %2").arg(size.width()).arg(size.height());
}

QString bitmapLimits()
{
    return QCoreApplication::translate("styleCheck", "a bitmap may have at most %1 × %1 pixels and %2 bytes")
        .arg(MaxBitmapEdge)
        .arg(bytesText(MaxBitmapFileBytes));
}

QString soundLimits()
{
    return QCoreApplication::translate("styleCheck", "a sound may have at most %1 bytes")
        .arg(bytesText(MaxSoundFileBytes));
}

// A file refused for its size, by its own size; or by the bound where the system's size says
// less (the file grew, or its size says nothing, as those of /proc do).
QString tooLargeText(const QString &path, qint64 maxBytes, const QString &limits)
{
    const qint64 size = QFileInfo(path).size();
    //: Completes "too large: %1 bytes"; %1: a number.
    const QString bytes = size > maxBytes ? bytesText(size) : QCoreApplication::translate("styleCheck", "more than %1")
        .arg(bytesText(maxBytes));
    //: %1: a number, or "more than" one; %2: the limits, such as "a sound may have at most 4,194,304 bytes".
    return QCoreApplication::translate("styleCheck", "too large: %1 bytes; %2").arg(bytes, limits);
}

// Only TooLarge needs the path and the bounds; the other faults read the same for a file as for a
// folder.
QString fileFaultText(StyleFileFault fault, const QString &path, qint64 maxBytes, const QString &limits)
{
    return fault == StyleFileFault::TooLarge ? tooLargeText(path, maxBytes, limits) : styleFileFaultText(fault);
}

// A file of another kind than its name says, named by what its first bytes are.
QString notOfItsKindText(const QString &kind, const QString &path, qint64 maxBytes)
{
    const QString format = formatOfFirstBytes(readStyleFile(path, maxBytes).bytes);
    //: %1: "a BMP file" or "a RIFF WAVE file", as translated.
    return format.isEmpty() ? QCoreApplication::translate("styleCheck", "not %1").arg(kind)
                            //: %1: "a BMP file" or "a RIFF WAVE file"; %2: such as "a PNG image", as translated.
                            : QCoreApplication::translate("styleCheck", "not %1: it is %2").arg(kind, format);
}

QString untakenHeaderText(uint32_t infoSize)
{
    const QString kind = infoSize == 52 ? QStringLiteral("BITMAPV2INFOHEADER") : QStringLiteral("BITMAPV3INFOHEADER");
    //: %1: the header's name, which stays as it is.
    return QCoreApplication::translate(
        "styleCheck", "a %1 (a header of %2 bytes), a kind of header that Qt's reader does not take")
        .arg(kind).arg(infoSize);
}

QString bitmapFaultText(const StyleBitmap &bitmap, const QString &path)
{
    switch (bitmap.bitmapFault) {
    case BitmapFault::NotBmp:
        //: Completes "not %1".
        return notOfItsKindText(QCoreApplication::translate("styleCheck", "a BMP file"), path, MaxBitmapFileBytes);
    case BitmapFault::UnreadableHeader:
        return QCoreApplication::translate("styleCheck", "unreadable header");
    case BitmapFault::UntakenHeader:
        return untakenHeaderText(bitmap.header.infoSize);
    case BitmapFault::BadBitCount:
        return QCoreApplication::translate(
            "styleCheck", "bad bit count: %1 bits a pixel, where a BMP has 1, 4, 8, 16, 24 or 32")
            .arg(bitmap.header.bitsPerPixel);
    case BitmapFault::TooManyPixels:
        return QCoreApplication::translate("styleCheck", "too large: %1 pixels; %2")
            .arg(sizeText(bitmap.header.size()), bitmapLimits());
    case BitmapFault::Truncated:
        return QCoreApplication::translate("styleCheck", "truncated: the file is shorter than its header says");
    case BitmapFault::BadRle:
        return QCoreApplication::translate("styleCheck", "bad RLE: its compressed rows do not set every pixel");
    case BitmapFault::Undecodable:
    case BitmapFault::None:
        break;
    }
    return QCoreApplication::translate("styleCheck", "a kind of BMP that Qt's reader does not take");
}

QString usedBitmapText(QSize size, bool highlight)
{
    const QSize square(styleBitmapEdge, styleBitmapEdge);
    if (size == square)
        return QCoreApplication::translate("styleCheck", "used as it is (%1)").arg(sizeText(size));
    const QString used = sizeText(size.boundedTo(square));
    //: Completes "the rest of the square shows %3".
    const QString rest = highlight ? QCoreApplication::translate(
        "styleCheck", "white, which leaves the square as it is")
                                   //: Completes "the rest of the square shows %3".
                                   : QCoreApplication::translate("styleCheck", "the board's background");
    if (size.width() >= square.width() && size.height() >= square.height())
        return QCoreApplication::translate("styleCheck", "cropped: %1, of which the top-left %2 is used")
            .arg(sizeText(size), used);
    //: %1: the bitmap's size; %2: the square's, such as "140 × 140"; %3: what shows, as translated.
    return QCoreApplication::translate("styleCheck", "padded: %1 is smaller than %2; the rest of the square shows %3")
        .arg(sizeText(size), sizeText(square), rest);
}

// The singular for one, the plural otherwise, as in each of the report's languages.
QString bitsPerPixelText(int bits)
{
    //: Completes "of which %2 can show only the first %3".
    if (bits == 1)
        return QCoreApplication::translate("styleCheck", "1 bit a pixel");
    //: Completes "of which %2 can show only the first %3"; %1: 2 or more.
    return QCoreApplication::translate("styleCheck", "%1 bits a pixel").arg(bits);
}

QString channelsText(int channels)
{
    //: Completes a wave's format, "%1, %2-bit, %3 Hz".
    if (channels == 1)
        return QCoreApplication::translate("styleCheck", "1 channel");
    //: Completes a wave's format, "%1, %2-bit, %3 Hz".
    return QCoreApplication::translate("styleCheck", "%1 channels").arg(channels);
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
    const QString bits = bitsPerPixelText(header.bitsPerPixel);
    //: After what the report says of a bitmap that is used; %1: the colours listed; %2: such as
    //: "4 bits a pixel"; %3: how many of them show.
    return QCoreApplication::translate(
        "styleCheck", "; its palette lists %1 colours, of which %2 can show only the first %3")
        .arg(header.coloursUsed)
        .arg(bits)
        .arg(indexable);
}

FileLine bitmapLine(const QString &folder, std::string_view file)
{
    const QString name = styleFiles::name(file);
    const QString path = QDir(folder).filePath(name);
    const StyleBitmap bitmap = readStyleBitmap(path, Qt::white);
    if (!bitmap.image.isNull()) {
        const QString used = usedBitmapText(bitmap.header.size(), file == styleFiles::Highlight);
        //: A line of the report; %1: the file's name; %2: how it is used, such as "used as it is (140 × 140)".
        return {QCoreApplication::translate("styleCheck", "%1: %2").arg(name, used + paletteNote(bitmap.header)), true};
    }
    const QString why = bitmap.fileFault != StyleFileFault::None
                            ? fileFaultText(bitmap.fileFault, path, MaxBitmapFileBytes, bitmapLimits())
                            : bitmapFaultText(bitmap, path);
    //: A line of the report; %1: the file's name; %2: why, such as "missing".
    return {QCoreApplication::translate("styleCheck", "%1: not used, drawn as the built-in style draws it: %2")
                .arg(name, why),
            false};
}

QString formatText(const PcmFormat &format)
{
    //: A wave's format; %1: such as "2 channels"; %2: bits a sample; %3: samples a second.
    return QCoreApplication::translate("styleCheck", "%1, %2-bit, %3 Hz")
        .arg(channelsText(format.channels))
        .arg(format.bitsPerSample)
        .arg(format.sampleRate);
}

QString waveFaultText(const StyleSoundFile &file, const QString &path)
{
    switch (file.waveFault) {
    case WaveFault::NotWave:
        //: Completes "not %1".
        return notOfItsKindText(QCoreApplication::translate("styleCheck", "a RIFF WAVE file"), path, MaxSoundFileBytes);
    case WaveFault::NotPcm:
        return QCoreApplication::translate("styleCheck", "not PCM: compressed or floating-point samples");
    case WaveFault::UnplayableFormat:
        //: %1: the wave's format, such as "2 channels, 24-bit, 44100 Hz".
        return QCoreApplication::translate(
            "styleCheck", "%1, which the player does not take (it takes 8, 16 or 32 bits, 1 to 8 channels, "
                  "8 to 192 kHz)")
            .arg(formatText(file.sound.format));
    case WaveFault::Truncated:
        return QCoreApplication::translate(
            "styleCheck", "truncated: the file holds less than its header says, or no samples");
    case WaveFault::UnreadableHeader:
    case WaveFault::None:
        break;
    }
    return QCoreApplication::translate("styleCheck", "unreadable header");
}

FileLine soundLine(const QString &folder, std::string_view file)
{
    const QString name = styleFiles::name(file);
    const QString path = QDir(folder).filePath(name);
    const StyleSoundFile sound = readStyleSound(path);
    if (sound.playable())
        //: A line of the report; %1: the file's name; %2: its format, such as "1 channel, 16-bit, 22050 Hz".
        return {QCoreApplication::translate("styleCheck", "%1: played: PCM, %2")
            .arg(name, formatText(sound.sound.format)), true};
    const QString why = sound.fileFault != StyleFileFault::None
                            ? fileFaultText(sound.fileFault, path, MaxSoundFileBytes, soundLimits())
                            : waveFaultText(sound, path);
    //: A line of the report; %1: the file's name; %2: why, such as "missing".
    return {QCoreApplication::translate("styleCheck", "%1: not played, silent: %2").arg(name, why), false};
}

QString summaryLine(qsizetype used, qsizetype files)
{
    QString summary = QCoreApplication::translate("styleCheck", "%1 of %2 files used").arg(used).arg(files);
    if (used == files)
        return summary;
    //: After "7 of 9 files used".
    return summary + QCoreApplication::translate("styleCheck", "; %1 drawn or played as in the built-in style")
        .arg(files - used);
}

// How to save a file that the game takes as it is, for the kinds of file that were not used.
QString adviceLine(bool bitmapUnused, bool soundUnused)
{
    QStringList ways;
    if (bitmapUnused)
        ways << QCoreApplication::translate("styleCheck", "a picture as a %1 × %1 BMP, 24 bits").arg(styleBitmapEdge);
    if (soundUnused)
        ways << QCoreApplication::translate("styleCheck", "a sound as a PCM WAV, 16 bits");
    //: The report's last line; %1: one or two ways, such as "a sound as a PCM WAV, 16 bits".
    return QCoreApplication::translate("styleCheck", "To make a file that is used, save %1").arg(ways.join(
        //: Between the two ways of the report's last line.
        QCoreApplication::translate("styleCheck", ", and ")));
}

} // namespace

// Bitmaps come before sounds, each in the order of its list, and every file gets its line whether
// or not an earlier one failed. The two flags are kept apart because the advice differs by kind.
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
    // The count of lines is taken before the summary is appended, so it equals the number of
    // files. Any line added above this one that is not about a file would make the total wrong.
    report.lines << summaryLine(used, report.lines.size());
    if (!report.everyFileUsed)
        report.lines << adviceLine(bitmapUnused, soundUnused);
    return report;
}

StyleFileFault styleFolderFault(const QString &folder)
{
    struct stat status {};
    // errno has to be read straight after the failed call, before another call can overwrite it.
    if (::stat(QFile::encodeName(folder).constData(), &status) != 0)
        return pathFault(errno);
    return S_ISDIR(status.st_mode) ? StyleFileFault::None : StyleFileFault::NotRegularFile;
}

QString styleFileFaultText(StyleFileFault fault)
{
    //: Why a style file, or a folder, cannot be used.
    switch (fault) {
    case StyleFileFault::Missing:
        return QCoreApplication::translate("styleCheck", "missing");
    case StyleFileFault::PermissionDenied:
        return QCoreApplication::translate("styleCheck", "cannot be read (permission denied)");
    case StyleFileFault::PathTooLong:
        return QCoreApplication::translate("styleCheck", "path too long");
    case StyleFileFault::NotRegularFile:
        return QCoreApplication::translate(
            "styleCheck", "not a regular file (a folder, a FIFO, a device, or a link to one)");
    case StyleFileFault::TooLarge:
        return QCoreApplication::translate("styleCheck", "too large");
    case StyleFileFault::Unreadable:
    case StyleFileFault::None:
        break;
    }
    return QCoreApplication::translate("styleCheck", "unreadable");
}
