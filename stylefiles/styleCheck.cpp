#include "stylefiles/styleCheck.h"

#include "core/styleFileNames.h"
#include "stylefiles/styleBitmap.h"
#include "stylefiles/styleSoundFile.h"

#include <QDir>
#include <QLocale>

namespace {

QString sizeText(QSize size)
{
    return QStringLiteral("%1 × %2").arg(size.width()).arg(size.height());
}

QString fileFaultText(StyleFileFault fault, qint64 maxBytes)
{
    switch (fault) {
    case StyleFileFault::Missing:
        return QStringLiteral("missing");
    case StyleFileFault::NotRegularFile:
        return QStringLiteral("not a regular file (a folder, a FIFO, a device, or a link to one)");
    case StyleFileFault::TooLarge:
        return QStringLiteral("too large: more than %1 bytes").arg(QLocale(QLocale::English).toString(maxBytes));
    case StyleFileFault::Unreadable:
    case StyleFileFault::None:
        break;
    }
    return QStringLiteral("unreadable");
}

QString bitmapFaultText(const StyleBitmap &bitmap)
{
    switch (bitmap.bitmapFault) {
    case BitmapFault::NotBmp:
        return QStringLiteral("not a BMP file");
    case BitmapFault::UnreadableHeader:
        return QStringLiteral("unreadable header");
    case BitmapFault::BadBitCount:
        return QStringLiteral("bad bit count: %1 bits a pixel, where a BMP has 1, 4, 8, 16, 24 or 32")
            .arg(bitmap.bitsPerPixel);
    case BitmapFault::TooManyPixels:
        return QStringLiteral("too large: %1, more than %2 pixels a side").arg(sizeText(bitmap.size)).arg(MaxBitmapEdge);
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

QString bitmapLine(const QString &folder, std::string_view file, bool &used)
{
    const QString name = styleFiles::name(file);
    const StyleBitmap bitmap = readStyleBitmap(QDir(folder).filePath(name), Qt::white);
    used = !bitmap.image.isNull();
    if (used)
        return name + QStringLiteral(": ") + usedBitmapText(bitmap.size, file == styleFiles::Highlight);
    const QString why = bitmap.fileFault != StyleFileFault::None ? fileFaultText(bitmap.fileFault, MaxBitmapFileBytes)
                                                                 : bitmapFaultText(bitmap);
    return name + QStringLiteral(": not used, drawn as the built-in style draws it: ") + why;
}

QString formatText(const PcmFormat &format)
{
    return QStringLiteral("%1 channel%2, %3-bit, %4 Hz")
        .arg(format.channels)
        .arg(format.channels == 1 ? QString() : QStringLiteral("s"))
        .arg(format.bitsPerSample)
        .arg(format.sampleRate);
}

QString waveFaultText(const StyleSoundFile &file)
{
    switch (file.waveFault) {
    case WaveFault::NotWave:
        return QStringLiteral("not a RIFF WAVE file");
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

QString soundLine(const QString &folder, std::string_view file, bool &used)
{
    const QString name = styleFiles::name(file);
    const StyleSoundFile sound = readStyleSound(QDir(folder).filePath(name));
    used = sound.playable();
    if (used)
        return name + QStringLiteral(": played: PCM, ") + formatText(sound.sound.format);
    const QString why = sound.fileFault != StyleFileFault::None ? fileFaultText(sound.fileFault, MaxSoundFileBytes)
                                                                : waveFaultText(sound);
    return name + QStringLiteral(": not played, silent: ") + why;
}

} // namespace

StyleReport checkStyle(const QString &folder)
{
    StyleReport report;
    bool used = true;
    for (const std::string_view file : styleFiles::Bitmaps) {
        report.lines << bitmapLine(folder, file, used);
        report.everyFileUsed = report.everyFileUsed && used;
    }
    for (const std::string_view file : styleFiles::Sounds) {
        report.lines << soundLine(folder, file, used);
        report.everyFileUsed = report.everyFileUsed && used;
    }
    return report;
}
