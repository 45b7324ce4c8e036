// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "stylefiles/styleBitmap.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QtGlobal>

namespace {

// Qt's reader warns of a palette with more entries than the bit count can index, once for
// every entry beyond them ("QImage::setColor: Index out of bound"), 254 lines for a 1-bit
// bitmap whose header lists 256 colours. The loader judges a file by itself and the style
// check says what such a palette means, so none of the reader's messages reaches the
// terminal; they would stand between the lines of the report.
class QtMessagesMuted {
public:
    QtMessagesMuted() : m_before(qInstallMessageHandler(ignore)) {}
    ~QtMessagesMuted() { qInstallMessageHandler(m_before); }
    QtMessagesMuted(const QtMessagesMuted &) = delete;
    QtMessagesMuted &operator=(const QtMessagesMuted &) = delete;

private:
    static void ignore(QtMsgType, const QMessageLogContext &, const QString &) {}

    QtMessageHandler m_before;
};

// Fills the square with padding first, then draws the bitmap at its corner, so one path serves
// every size: what lies beyond the edge is clipped, and what the bitmap does not reach keeps the
// padding. A 200 × 100 bitmap gives its left 140 columns in the top 100 rows, with 40 rows of
// padding below.
QImage topLeftSquare(const QImage &bitmap, QColor padding)
{
    QImage square(styleBitmapEdge, styleBitmapEdge, QImage::Format_RGB32);
    square.fill(padding);
    QPainter painter(&square);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // Alpha is dropped, not blended: a style bitmap is opaque.
    painter.drawImage(0, 0, bitmap.convertToFormat(QImage::Format_RGB32));
    return square;
}

} // namespace

bool decodeBmp(const QByteArray &file, QImage &bitmap)
{
    const QtMessagesMuted muted;
    QBuffer device;
    device.setData(file);
    device.open(QIODevice::ReadOnly);
    QImageReader reader(&device, "BMP");
    return reader.read(&bitmap);
}

StyleBitmap readStyleBitmap(const QString &path, QColor padding)
{
    StyleBitmap result;
    const StyleFileContents file = readStyleFile(path, MaxBitmapFileBytes);
    result.fileFault = file.fault;
    if (file.fault != StyleFileFault::None)
        return result;
    readBmpHeader(file.bytes, result.header);
    result.bitmapFault = bmpFault(file.bytes);
    if (result.bitmapFault != BitmapFault::None)
        return result;
    QImage bitmap;
    if (!decodeBmp(file.bytes, bitmap))
        result.bitmapFault = BitmapFault::Undecodable;
    else
        result.image = topLeftSquare(bitmap, padding);
    return result;
}

QImage loadStyleBitmap(const QString &path, QColor padding)
{
    return readStyleBitmap(path, padding).image;
}
