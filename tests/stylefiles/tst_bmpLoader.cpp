// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "bmpFiles.h"
#include "stylefiles/bmpHeader.h"
#include "stylefiles/styleBitmap.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(bmpFiles::Picture)
Q_DECLARE_METATYPE(BitmapFault)

// The style loader on the varieties of BMP file that other programs write, and on faults
// in them, each made here byte by byte: a good one gives its pixels in the top-left corner
// of the square, a faulty one nothing.
class tst_bmpLoader : public QObject {
    Q_OBJECT
private slots:
    void goodBitmapGivesItsPixels_data();
    void goodBitmapGivesItsPixels();
    void faultyBitmapIsRefused_data();
    void faultyBitmapIsRefused();

private:
    QString written(const QByteArray &bytes);

    QTemporaryDir m_folder;
};

namespace {

using bmpFiles::Picture;
using bmpFiles::Rows;

const QColor padding(0x12, 0x34, 0x56);

// Five pixels a row leave every bit count but 32 a row to pad; each colour differs from
// the others in the top five bits of some channel, and from the padding.
Picture colourful()
{
    return {5,
            3,
            {qRgb(0xFF, 0x00, 0x00), qRgb(0x00, 0xFF, 0x00), qRgb(0x00, 0x00, 0xFF), qRgb(0xFF, 0xFF, 0xFF), qRgb(0x00, 0x00, 0x00),
             qRgb(0xFF, 0xFF, 0x00), qRgb(0x00, 0xFF, 0xFF), qRgb(0xFF, 0x00, 0xFF), qRgb(0x80, 0x80, 0x80), qRgb(0xFF, 0x80, 0x00),
             qRgb(0x00, 0x00, 0x80), qRgb(0x80, 0x80, 0x00), qRgb(0x00, 0x80, 0x80), qRgb(0x80, 0x00, 0x80), qRgb(0xFF, 0x80, 0xC0)}};
}

// Two colours for one bit a pixel, in a pattern that shows a row or a column out of place.
Picture twoColoured()
{
    const QRgb dark = qRgb(0x20, 0x10, 0x60);
    const QRgb light = qRgb(0xF0, 0xE0, 0x90);
    return {5, 3, {dark, light, light, light, light, dark, dark, light, light, light, dark, dark, dark, dark, light}};
}

// The colourful picture, each pixel with an alpha of its own, transparent ones included.
Picture translucent()
{
    Picture picture = colourful();
    for (qsizetype i = 0; i < picture.colours.size(); ++i)
        picture.colours[i] = (picture.colours[i] & RGB_MASK) | QRgb(i * 18) << 24;
    return picture;
}

// A picture whose every pixel differs from those around it, of any size.
Picture gradient(int width, int height)
{
    Picture picture{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.colours << qRgb(x % 256, (x / 256 * 64 + y) % 256, y / 256 * 64 + 32);
    return picture;
}

// The channels' bits that 16 bits a pixel keep; 24 and 32 keep all.
constexpr QRgb all = 0xFFFFFF;
constexpr QRgb fiveBits = 0xF8F8F8;
constexpr QRgb fiveSixFive = 0xF8FCF8;

constexpr bmpFiles::Masks rgb565 = {0xF800, 0x07E0, 0x001F};
constexpr bmpFiles::Masks bgrx = {0x0000FF00, 0x00FF0000, 0xFF000000};   // the reverse of the usual order
constexpr bmpFiles::Masks rgba = {0xFF000000, 0x00FF0000, 0x0000FF00, 0x000000FF};

QString describe(QRgb colour)
{
    return QStringLiteral("#%1").arg(colour & RGB_MASK, 6, 16, QLatin1Char('0'));
}

// The first pixel of the square that is neither the picture's, in its top-left corner and
// in the channels' bits the file keeps, nor the padding beyond it; empty when none is.
QString firstWrongPixel(const QImage &square, const Picture &picture, QRgb kept)
{
    for (int y = 0; y < square.height(); ++y) {
        for (int x = 0; x < square.width(); ++x) {
            const bool inPicture = x < picture.width && y < picture.height;
            const QRgb mask = inPicture ? kept : RGB_MASK;
            const QRgb expected = (inPicture ? picture.at(x, y) : padding.rgb()) & mask;
            const QRgb got = square.pixel(x, y) & mask;
            if (got != expected)
                return QStringLiteral("(%1, %2) is %3, not %4").arg(x).arg(y).arg(describe(got), describe(expected));
        }
    }
    return {};
}

QString headerName(bmpFiles::Header header)
{
    switch (header) {
    case bmpFiles::Header::Core:
        return QStringLiteral("OS/2 header");
    case bmpFiles::Header::Info:
        return QStringLiteral("40-byte header");
    case bmpFiles::Header::V2:
    case bmpFiles::Header::V3:
        return QStringLiteral("%1-byte V%2 header").arg(int(header)).arg(header == bmpFiles::Header::V2 ? 2 : 3);
    case bmpFiles::Header::Os2v2:
        return QStringLiteral("OS/2 2.x header");
    case bmpFiles::Header::V4:
        return QStringLiteral("V4 header");
    case bmpFiles::Header::V5:
        return QStringLiteral("V5 header");
    }
    return QStringLiteral("%1-byte header of OS/2's first fields").arg(int(header));
}

void addBitmap(const QString &name, bmpFiles::Header header, bmpFiles::Bitmap bitmap, const Picture &picture, QRgb kept)
{
    bitmap.header = header;
    QTest::newRow(qPrintable(headerName(header) + QStringLiteral(", ") + name)) << bmpFiles::file(bitmap) << picture << kept;
}

// Every bit count in either row order. Qt's reader takes a negative height, rows stored
// from the top, from OS/2's first fields too, and 16 and 32 bits, though OS/2 knows none of
// them; but no compression, having no field for it.
void addUncompressed(bmpFiles::Header header)
{
    using bmpFiles::direct;
    using bmpFiles::indexed;
    const bool windows = bmpFiles::hasWindowsFields(header);
    for (const Rows order : {Rows::BottomUp, Rows::TopDown}) {
        const QString rows = order == Rows::TopDown ? QStringLiteral(", top-down") : QStringLiteral(", bottom-up");
        addBitmap(QStringLiteral("1 bit") + rows, header, indexed(twoColoured(), 1, order), twoColoured(), all);
        addBitmap(QStringLiteral("4 bits") + rows, header, indexed(colourful(), 4, order), colourful(), all);
        addBitmap(QStringLiteral("8 bits") + rows, header, indexed(colourful(), 8, order), colourful(), all);
        addBitmap(QStringLiteral("24 bits") + rows, header, direct(colourful(), 24, order), colourful(), all);
        addBitmap(QStringLiteral("16 bits 555") + rows, header, direct(colourful(), 16, order), colourful(), fiveBits);
        addBitmap(QStringLiteral("32 bits") + rows, header, direct(colourful(), 32, order), colourful(), all);
        if (!windows)
            continue;
        addBitmap(QStringLiteral("16 bits 565 in bit fields") + rows, header, direct(colourful(), 16, order, rgb565),
                  colourful(), fiveSixFive);
        addBitmap(QStringLiteral("32 bits in bit fields") + rows, header, direct(colourful(), 32, order, bgrx),
                  colourful(), all);
    }
}

void addCompressed(bmpFiles::Header header)
{
    using bmpFiles::Rle;
    using bmpFiles::rle;
    addBitmap(QStringLiteral("RLE8 runs"), header, rle(colourful(), 8, Rle::Runs), colourful(), all);
    addBitmap(QStringLiteral("RLE8 literal pixels"), header, rle(colourful(), 8, Rle::Literal), colourful(), all);
    addBitmap(QStringLiteral("RLE4 runs"), header, rle(colourful(), 4, Rle::Runs), colourful(), all);
    addBitmap(QStringLiteral("RLE4 literal pixels"), header, rle(colourful(), 4, Rle::Literal), colourful(), all);
}

QByteArray goodFile()
{
    return bmpFiles::file(bmpFiles::direct(colourful(), 24, Rows::BottomUp));
}

// The good file's pixels under headers that claim another size.
QByteArray sized(int width, int height, bmpFiles::Header header = bmpFiles::Header::Info)
{
    bmpFiles::Bitmap bitmap = bmpFiles::direct(colourful(), 24, Rows::BottomUp);
    bitmap.header = header;
    bitmap.width = width;
    bitmap.height = height;
    return bmpFiles::file(bitmap);
}

// An RLE bitmap of the colourful picture whose stream damage() has changed.
template<typename Damage>
QByteArray damagedRle(int bitsPerPixel, Damage damage)
{
    bmpFiles::Bitmap bitmap = bmpFiles::rle(colourful(), bitsPerPixel, bmpFiles::Rle::Runs);
    bitmap.pixels = damage(bitmap.pixels);
    return bmpFiles::file(bitmap);
}

bmpFiles::Bitmap withPaletteSize(bmpFiles::Bitmap bitmap, int entries)
{
    bitmap.palette.resize(entries);
    return bitmap;
}

// Bit fields where a header has no room for their masks, but the file has none there: Qt's
// reader takes the first 12 pixel bytes for the masks and runs out of pixels. Alpha bit
// fields and bit fields at 24 bits it does not take, nor an RLE of another bit count, nor
// more than one plane; nor a header of V2 or V3, which it reads with OS/2's first fields,
// finding a height of 0 in the upper half of the width: a kind of header it does not take.
void addLayoutFaults()
{
    using bmpFiles::Header;
    const bmpFiles::Masks argb = {0xFF0000, 0xFF00, 0xFF, 0xFF000000};
    for (const Header header : {Header::Info, Header::Os2v2}) {
        for (const int bits : {16, 32}) {
            bmpFiles::Bitmap bitmap = bmpFiles::direct(colourful(), bits, Rows::BottomUp, bmpFiles::xrgb);
            bitmap.header = header;
            bitmap.masksAfterHeader = false;
            QTest::newRow(qPrintable(QStringLiteral("%1, %2 bits in bit fields without their masks").arg(headerName(header)).arg(bits)))
                << bmpFiles::file(bitmap) << BitmapFault::Truncated;
        }
    }
    for (const Header header : {Header::Info, Header::Os2v2, Header::V3, Header::V4, Header::V5}) {
        bmpFiles::Bitmap bitmap = bmpFiles::direct(translucent(), 32, Rows::BottomUp, argb);
        bitmap.header = header;
        bitmap.compression = bmpFiles::AlphaBitfields;
        QTest::newRow(qPrintable(headerName(header) + QStringLiteral(", 32 bits in alpha bit fields")))
            << bmpFiles::file(bitmap) << (header == Header::V3 ? BitmapFault::UntakenHeader : BitmapFault::Undecodable);
    }
    for (const Header header : {Header::V2, Header::V3}) {
        bmpFiles::Bitmap bitmap = bmpFiles::direct(colourful(), 32, Rows::BottomUp, bmpFiles::xrgb);
        bitmap.header = header;
        QTest::newRow(qPrintable(headerName(header) + QStringLiteral(", 32 bits in bit fields")))
            << bmpFiles::file(bitmap) << BitmapFault::UntakenHeader;
    }
    bmpFiles::Bitmap bitFields24 = bmpFiles::direct(colourful(), 24, Rows::BottomUp, bmpFiles::xrgb);
    QTest::newRow("24 bits in bit fields") << bmpFiles::file(bitFields24) << BitmapFault::Undecodable;
    bmpFiles::Bitmap jpeg = bmpFiles::direct(colourful(), 24, Rows::BottomUp);
    jpeg.compression = 4;
    QTest::newRow("JPEG compression") << bmpFiles::file(jpeg) << BitmapFault::Undecodable;
    bmpFiles::Bitmap rle4InEightBits = bmpFiles::rle(colourful(), 4, bmpFiles::Rle::Runs);
    rle4InEightBits.bitsPerPixel = 8;
    QTest::newRow("RLE4 data in a bitmap of 8 bits a pixel") << bmpFiles::file(rle4InEightBits) << BitmapFault::Undecodable;
    bmpFiles::Bitmap twoPlanes = bmpFiles::direct(colourful(), 24, Rows::BottomUp);
    twoPlanes.planes = 2;
    QTest::newRow("two planes") << bmpFiles::file(twoPlanes) << BitmapFault::Undecodable;
    QTest::newRow("a palette of 300 entries")
        << bmpFiles::file(withPaletteSize(bmpFiles::indexed(colourful(), 8, Rows::BottomUp), 300)) << BitmapFault::Undecodable;
    for (const int bits : {0, 2, 30000}) {
        bmpFiles::Bitmap bitmap = bmpFiles::direct(colourful(), 24, Rows::BottomUp);
        bitmap.bitsPerPixel = bits;
        QTest::newRow(qPrintable(QStringLiteral("%1 bits a pixel").arg(bits))) << bmpFiles::file(bitmap) << BitmapFault::BadBitCount;
    }
}

void addHeaderFaults()
{
    using bmpFiles::HeaderSizeAt;
    using bmpFiles::patched;
    const QByteArray good = goodFile();
    QTest::newRow("empty file") << QByteArray() << BitmapFault::NotBmp;
    QTest::newRow("another format's file") << QByteArray("GIF89a") + good.sliced(6) << BitmapFault::NotBmp;
    QTest::newRow("cut inside the file header") << good.left(12) << BitmapFault::UnreadableHeader;
    QTest::newRow("header size 0") << patched(good, HeaderSizeAt, 0) << BitmapFault::UnreadableHeader;
    QTest::newRow("header size 13, between OS/2's and Windows'") << patched(good, HeaderSizeAt, 13)
                                                               << BitmapFault::UnreadableHeader;
    QTest::newRow("header size of 4 GB") << patched(good, HeaderSizeAt, 0xFFFFFFFF) << BitmapFault::UnreadableHeader;
    // Read with OS/2's first fields, as Qt's reader reads it: the height is the upper half of
    // the width, 0.
    QTest::newRow("header size 66, of no known kind") << patched(good, HeaderSizeAt, 66) << BitmapFault::UnreadableHeader;
    QTest::newRow("zero width") << sized(0, 3) << BitmapFault::UnreadableHeader;
    QTest::newRow("negative width") << sized(-5, 3) << BitmapFault::UnreadableHeader;
    QTest::newRow("zero height") << sized(5, 0) << BitmapFault::UnreadableHeader;
    QTest::newRow("the most negative height") << sized(5, INT32_MIN) << BitmapFault::UnreadableHeader;
}

void addSizeFaults()
{
    const QRgb grey = qRgb(0x80, 0x80, 0x80);
    const Picture wideRow{MaxBitmapEdge + 1, 1, QList<QRgb>(MaxBitmapEdge + 1, grey)};
    QTest::newRow("3000000 x 2000000") << sized(3000000, 2000000) << BitmapFault::TooManyPixels;
    QTest::newRow("3000000 x 2000000, top-down") << sized(3000000, -2000000) << BitmapFault::TooManyPixels;
    QTest::newRow("OS/2 header, 30000 wide") << sized(30000, 3, bmpFiles::Header::Core) << BitmapFault::TooManyPixels;
    // The reader's width is signed: this one is negative.
    QTest::newRow("OS/2 header, 40000 wide") << sized(40000, 3, bmpFiles::Header::Core) << BitmapFault::UnreadableHeader;
    QTest::newRow("one pixel wider than the bound")
        << bmpFiles::file(bmpFiles::direct(gradient(MaxBitmapEdge + 1, 1), 24, Rows::BottomUp)) << BitmapFault::TooManyPixels;
    QTest::newRow("one pixel taller than the bound, top-down")
        << bmpFiles::file(bmpFiles::direct(gradient(1, MaxBitmapEdge + 1), 24, Rows::TopDown)) << BitmapFault::TooManyPixels;
    QTest::newRow("one pixel wider than the bound, RLE8")
        << bmpFiles::file(bmpFiles::rle(wideRow, 8, bmpFiles::Rle::Runs)) << BitmapFault::TooManyPixels;
}

void addTruncations()
{
    using bmpFiles::FileSizeAt;
    using bmpFiles::patched;
    const QByteArray good = goodFile();
    const QByteArray large = bmpFiles::file(bmpFiles::direct(gradient(140, 140), 24, Rows::BottomUp));
    const QByteArray shortRows = good.chopped(4);
    constexpr int rowBytes = 16;   // 5 pixels of 3 bytes, padded
    const QByteArray rowMissing = patched(good.chopped(rowBytes), FileSizeAt, uint32_t(good.size() - rowBytes));
    const QByteArray indexed = bmpFiles::file(bmpFiles::indexed(colourful(), 8, Rows::BottomUp));
    QTest::newRow("cut in half") << large.left(large.size() / 2) << BitmapFault::Truncated;
    QTest::newRow("one byte short") << good.chopped(1) << BitmapFault::Truncated;
    QTest::newRow("OS/2 header, one byte short") << sized(5, 3, bmpFiles::Header::Core).chopped(1) << BitmapFault::Truncated;
    QTest::newRow("file size field beyond the file") << patched(good, FileSizeAt, uint32_t(good.size() + 1))
                                                     << BitmapFault::Truncated;
    QTest::newRow("rows cut short, and the file size field with them")
        << patched(shortRows, FileSizeAt, uint32_t(shortRows.size())) << BitmapFault::Truncated;
    QTest::newRow("RLE8 data size field beyond the file")
        << patched(bmpFiles::file(bmpFiles::rle(colourful(), 8, bmpFiles::Rle::Runs)), bmpFiles::ImageSizeAt, 1000)
        << BitmapFault::Truncated;
    // Qt's reader starts the pixels where the headers and the palette end when the data
    // offset points before that: these files hold fewer pixels than it reads.
    QTest::newRow("data offset inside the headers, and a row missing") << patched(rowMissing, bmpFiles::DataOffsetAt, 14)
                                                                        << BitmapFault::Truncated;
    QTest::newRow("palette size field running into the pixels")
        << patched(indexed, bmpFiles::PaletteSizeAt, 20) << BitmapFault::Truncated;   // the picture has 15 colours
}

void addRleFaults()
{
    for (const int bits : {8, 4}) {
        const auto name = [bits](const char *what) { return QStringLiteral("RLE%1 %2").arg(bits).arg(what).toUtf8(); };
        QTest::newRow(name("run past the row").constData())
            << damagedRle(bits, [](const QByteArray &stream) { return QByteArray("\6\0", 2) + stream; }) << BitmapFault::BadRle;
        QTest::newRow(name("cut short").constData())
            << damagedRle(bits, [](const QByteArray &stream) { return stream.left(stream.size() / 2); }) << BitmapFault::BadRle;
    }
    bmpFiles::Bitmap rle8InFourBits = bmpFiles::rle(colourful(), 8, bmpFiles::Rle::Runs);
    rle8InFourBits.bitsPerPixel = 4;
    QTest::newRow("RLE8 data in a bitmap of 4 bits a pixel") << bmpFiles::file(rle8InFourBits) << BitmapFault::Undecodable;
}

} // namespace

QString tst_bmpLoader::written(const QByteArray &bytes)
{
    const QString path = m_folder.filePath(QStringLiteral("bitmap.bmp"));
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() ? path : QString();
}

void tst_bmpLoader::goodBitmapGivesItsPixels_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<Picture>("picture");
    QTest::addColumn<QRgb>("kept");   // the bits of each channel the file keeps

    using bmpFiles::Header;
    for (const Header header : {Header::Core, Header(16), Header(36), Header(100), Header::Info, Header::Os2v2,
                                Header::V4, Header::V5})
        addUncompressed(header);
    for (const Header header : {Header::Info, Header::Os2v2, Header::V4, Header::V5})
        addCompressed(header);
    addBitmap(QStringLiteral("24 bits with a palette of 300 entries, which the reader skips"), Header::Info,
              withPaletteSize(bmpFiles::direct(colourful(), 24, Rows::BottomUp), 300), colourful(), all);
    // The loader drops alpha, as a style bitmap is opaque: even a transparent pixel keeps its colour.
    for (const Header header : {Header::V4, Header::V5})
        addBitmap(QStringLiteral("32 bits with alpha"), header, bmpFiles::direct(translucent(), 32, Rows::BottomUp, rgba),
                  translucent(), all);
    addBitmap(QStringLiteral("the widest taken"), Header::Info,
              bmpFiles::direct(gradient(MaxBitmapEdge, 2), 24, Rows::BottomUp), gradient(MaxBitmapEdge, 2), all);
    addBitmap(QStringLiteral("the tallest taken, top-down"), Header::Info,
              bmpFiles::direct(gradient(2, MaxBitmapEdge), 24, Rows::TopDown), gradient(2, MaxBitmapEdge), all);
}

void tst_bmpLoader::goodBitmapGivesItsPixels()
{
    QFETCH(QByteArray, file);
    QFETCH(Picture, picture);
    QFETCH(QRgb, kept);
    QCOMPARE(bmpFault(file), BitmapFault::None);
    const QString path = written(file);
    QVERIFY(!path.isEmpty());

    const QImage square = loadStyleBitmap(path, padding);

    QCOMPARE(square.size(), QSize(styleBitmapEdge, styleBitmapEdge));
    QCOMPARE(square.format(), QImage::Format_RGB32);
    const QString wrong = firstWrongPixel(square, picture, kept);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void tst_bmpLoader::faultyBitmapIsRefused_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<BitmapFault>("fault");   // None: only Qt's reader refuses the file
    addHeaderFaults();
    addLayoutFaults();
    addSizeFaults();
    addTruncations();
    addRleFaults();
}

void tst_bmpLoader::faultyBitmapIsRefused()
{
    QFETCH(QByteArray, file);
    QFETCH(BitmapFault, fault);
    QCOMPARE(bmpFault(file), fault);
    const QString path = written(file);
    QVERIFY(!path.isEmpty());

    const QImage square = loadStyleBitmap(path, padding);

    QVERIFY(square.isNull());
}

QTEST_GUILESS_MAIN(tst_bmpLoader)
#include "tst_bmpLoader.moc"
