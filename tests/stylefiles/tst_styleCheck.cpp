// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "bmpFiles.h"
#include "core/styleFileNames.h"
#include "unusualFiles.h"
#include "testStyleFolder.h"
#include "stylefiles/styleCheck.h"
#include "unprivileged.h"
#include "waveFiles.h"

#include <QBuffer>
#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <optional>

Q_DECLARE_METATYPE(std::optional<SpecialFile>)
Q_DECLARE_METATYPE(StyleFileFault)

// The style checker's report: one line a file, saying what the game will do with it, from
// the same loader and checks the game uses.
class tst_styleCheck : public QObject {
    Q_OBJECT
private slots:
    void goodStyleIsUsedWhole();
    void eachFileSaysWhatBecomesOfIt_data();
    void eachFileSaysWhatBecomesOfIt();
    void fileThatMayNotBeReadSaysSo();
    void summaryCountsTheFilesUsed_data();
    void summaryCountsTheFilesUsed();
    void folderThatCannotBeCheckedSaysWhy_data();
    void folderThatCannotBeCheckedSaysWhy();
};

namespace {

// An uncompressed 24-bit picture in one colour. At 140 × 140 a row is 140 × 3 = 420 bytes, already
// a multiple of four, so it needs no padding.
QByteArray solidBmp(int width, int height)
{
    const bmpFiles::Picture picture{width, height, QList<QRgb>(width * height, qRgb(200, 100, 50))};
    return bmpFiles::file(bmpFiles::direct(picture, 24, bmpFiles::Rows::BottomUp));
}

// A bitmap of 140 x 140 in two colours whose palette lists `colours` entries, all but the
// first ones beyond what its bit count can index.
QByteArray overlongPalette(int bitsPerPixel, int colours)
{
    QList<QRgb> halves(140 * 140, qRgb(255, 255, 255));
    std::fill(halves.begin(), halves.begin() + halves.size() / 2, qRgb(0, 0, 0));
    bmpFiles::Bitmap bitmap = bmpFiles::indexed({140, 140, halves}, bitsPerPixel, bmpFiles::Rows::BottomUp);
    bitmap.palette.resize(colours, qRgb(0, 0, 255));
    return bmpFiles::file(bitmap);
}

// A bitmap of 140 x 140 with a header of the kind given.
QByteArray withHeader(bmpFiles::Header header)
{
    bmpFiles::Bitmap bitmap = bmpFiles::direct({140, 140, QList<QRgb>(140 * 140, qRgb(9, 99, 199))}, 32,
                                               bmpFiles::Rows::BottomUp, bmpFiles::xrgb);
    bitmap.header = header;
    return bmpFiles::file(bitmap);
}

// Encoded in memory at the very size a style's bitmap should have, so that the kind of file is
// what it is refused for and not its measurements.
QByteArray png()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImage(140, 140, QImage::Format_RGB32).save(&buffer, "PNG");
    return bytes;
}

// A style all of whose files the game uses.
void putGoodStyle(TestStyleFolder &style)
{
    // The names come from the game's lists, but the counts of nine and the lines the tests expect
    // are written out: a file added to a list means changing those too.
    for (const std::string_view bitmap : styleFiles::Bitmaps)
        style.putBytes(styleFiles::name(bitmap), solidBmp(140, 140));
    for (const std::string_view sound : styleFiles::Sounds)
        style.putBytes(styleFiles::name(sound), waveFiles::tone(0.05));
}

} // namespace

void tst_styleCheck::goodStyleIsUsedWhole()
{
    TestStyles styles;
    TestStyleFolder style(styles.path(), QStringLiteral("Good"));
    putGoodStyle(style);

    const StyleReport report = checkStyle(QDir(styles.path()).filePath(QStringLiteral("Good")));

    // One line a file, bitmaps before sounds, then the count. The whole list is compared, so
    // advice on making files, which belongs to incomplete styles, would fail here.
    QCOMPARE(report.lines, (QStringList{"cell.bmp: used as it is (140 × 140)", "x.bmp: used as it is (140 × 140)",
                                        "o.bmp: used as it is (140 × 140)", "obstacle.bmp: used as it is (140 × 140)",
                                        "highlight.bmp: used as it is (140 × 140)",
                                        "mark.wav: played: PCM, 1 channel, 16-bit, 22050 Hz",
                                        "win.wav: played: PCM, 1 channel, 16-bit, 22050 Hz",
                                        "lose.wav: played: PCM, 1 channel, 16-bit, 22050 Hz",
                                        "no.wav: played: PCM, 1 channel, 16-bit, 22050 Hz", "9 of 9 files used"}));
    QVERIFY(report.everyFileUsed);
}

void tst_styleCheck::eachFileSaysWhatBecomesOfIt_data()
{
    using namespace waveFiles;
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("contents");   // null: missing, unless special
    QTest::addColumn<std::optional<SpecialFile>>("special");
    QTest::addColumn<bool>("used");
    QTest::addColumn<QString>("line");

    const std::optional<SpecialFile> plain;
    const QString notUsed = QStringLiteral(": not used, drawn as the built-in style draws it: ");
    const QString silent = QStringLiteral(": not played, silent: ");
    const QByteArray rle = bmpFiles::filledRle(8, 140, 140);
    const QByteArray good = solidBmp(140, 140);

    QTest::newRow("a bitmap of 128 x 128") << "cell.bmp" << solidBmp(128, 128) << plain << true
        << "cell.bmp: padded: 128 × 128 is smaller than 140 × 140; the rest of the square shows the board's background";
    QTest::newRow("a highlight of 100 x 120") << "highlight.bmp" << solidBmp(100, 120) << plain << true
        << "highlight.bmp: padded: 100 × 120 is smaller than 140 × 140; the rest of the square shows white, which "
           "leaves the square as it is";
    QTest::newRow("a bitmap of 280 x 200") << "x.bmp" << solidBmp(280, 200) << plain << true
        << "x.bmp: cropped: 280 × 200, of which the top-left 140 × 140 is used";
    QTest::newRow("missing") << "o.bmp" << QByteArray() << plain << false << "o.bmp" + notUsed + "missing";
    QTest::newRow("a FIFO") << "cell.bmp" << QByteArray() << std::optional(SpecialFile::Fifo) << false
        << "cell.bmp" + notUsed + "not a regular file (a folder, a FIFO, a device, or a link to one)";
    // Both limits of a bitmap, whichever it passes.
    const QString bitmapLimits = QStringLiteral("a bitmap may have at most 1024 × 1024 pixels and 4,259,840 bytes");
    QTest::newRow("a sparse file of 50 GB") << "x.bmp" << QByteArray() << std::optional(SpecialFile::Sparse50GB) << false
        << "x.bmp" + notUsed + "too large: 50,000,000,000 bytes; " + bitmapLimits;
    QTest::newRow("a sound of 50 GB") << "mark.wav" << QByteArray() << std::optional(SpecialFile::Sparse50GB) << false
        << "mark.wav" + silent + "too large: 50,000,000,000 bytes; a sound may have at most 4,194,304 bytes";
    // A file of another kind under a style file's name, named by its first bytes.
    const QString notBmp = QStringLiteral("not a BMP file");
    const QString notWave = QStringLiteral("not a RIFF WAVE file");
    QTest::newRow("an empty bitmap") << "cell.bmp" << QByteArray("") << plain << false << "cell.bmp" + notUsed + notBmp + ": it is empty";
    QTest::newRow("a PNG renamed .bmp") << "obstacle.bmp" << png() << plain << false
                                        << "obstacle.bmp" + notUsed + notBmp + ": it is a PNG image";
    QTest::newRow("a JPEG renamed .bmp") << "x.bmp" << QByteArray("\xff\xd8\xff\xe0\0\x10JFIF\0", 11) << plain << false
                                         << "x.bmp" + notUsed + notBmp + ": it is a JPEG image";
    QTest::newRow("a GIF renamed .bmp") << "o.bmp" << QByteArray("GIF89a\x8c\0\x8c\0") << plain << false
                                        << "o.bmp" + notUsed + notBmp + ": it is a GIF image";
    QTest::newRow("a WebP renamed .bmp") << "highlight.bmp" << QByteArray("RIFF\x24\0\0\0WEBPVP8 ", 16) << plain << false
                                         << "highlight.bmp" + notUsed + notBmp + ": it is a WebP image";
    QTest::newRow("a wave renamed .bmp") << "cell.bmp" << waveFiles::tone(0.05) << plain << false
                                         << "cell.bmp" + notUsed + notBmp + ": it is a WAVE sound";
    QTest::newRow("bytes of no known kind in a bitmap") << "cell.bmp" << QByteArray("P6 140 140 255\n") << plain << false
                                                        << "cell.bmp" + notUsed + notBmp;
    QTest::newRow("an empty wave") << "mark.wav" << QByteArray("") << plain << false << "mark.wav" + silent + notWave + ": it is empty";
    QTest::newRow("an MP3 with a tag renamed .wav") << "no.wav" << QByteArray("ID3\4\0\0\0\0\0\0") << plain << false
                                                    << "no.wav" + silent + notWave + ": it is an MP3 sound";
    QTest::newRow("an MP3 without a tag renamed .wav") << "no.wav" << QByteArray("\xff\xfb\x90\x64\0\0", 6) << plain << false
                                                       << "no.wav" + silent + notWave + ": it is an MP3 sound";
    QTest::newRow("an Ogg renamed .wav") << "win.wav" << QByteArray("OggS\0\2\0\0", 8) << plain << false
                                         << "win.wav" + silent + notWave + ": it is an Ogg file";
    QTest::newRow("a FLAC renamed .wav") << "lose.wav" << QByteArray("fLaC\0\0\0\x22", 8) << plain << false
                                         << "lose.wav" + silent + notWave + ": it is a FLAC sound";
    QTest::newRow("a bitmap renamed .wav") << "mark.wav" << good << plain << false << "mark.wav" + silent + notWave + ": it is a BMP image";
    QTest::newRow("bytes of no known kind in a wave") << "no.wav" << QByteArray("#!/bin/sh\n") << plain << false
                                                      << "no.wav" + silent + notWave;
    // Values the file holds that no field of the program's own could: each is told as it is.
    const QString unplayable = QStringLiteral(", which the player does not take (it takes 8, 16 or 32 bits, 1 to 8 channels, "
                                              "8 to 192 kHz)");
    QTest::newRow("a wave of 4,294,967,295 Hz") << "mark.wav" << riff(format(1, 16, 0xFFFFFFFF) + chunk("data", QByteArray(600, 1)))
        << plain << false << "mark.wav" + silent + "1 channel, 16-bit, 4294967295 Hz" + unplayable;
    QTest::newRow("a wave of 2,147,483,648 Hz") << "win.wav" << riff(format(2, 16, 0x80000000) + chunk("data", QByteArray(600, 1)))
        << plain << false << "win.wav" + silent + "2 channels, 16-bit, 2147483648 Hz" + unplayable;
    QTest::newRow("a wave of 65,535 channels of 65,535 bits")
        << "lose.wav" << riff(format(65535, 65535, 22050) + chunk("data", QByteArray(600, 1))) << plain << false
        << "lose.wav" + silent + "65535 channels, 65535-bit, 22050 Hz" + unplayable;
    // Qt's reader warns once for every entry of a palette beyond what the bit count indexes.
    QTest::newRow("a 1-bit bitmap whose palette lists 256 colours") << "x.bmp" << overlongPalette(1, 256) << plain << true
        << "x.bmp: used as it is (140 × 140); its palette lists 256 colours, of which 1 bit a pixel can show only the "
           "first 2";
    QTest::newRow("a 4-bit bitmap whose palette lists 17 colours") << "o.bmp" << overlongPalette(4, 17) << plain << true
        << "o.bmp: used as it is (140 × 140); its palette lists 17 colours, of which 4 bits a pixel can show only the "
           "first 16";
    QTest::newRow("a 4-bit bitmap whose palette lists 16 colours") << "o.bmp" << overlongPalette(4, 16) << plain << true
        << "o.bmp: used as it is (140 × 140)";
    QTest::newRow("a header of 52 bytes") << "obstacle.bmp" << withHeader(bmpFiles::Header::V2) << plain << false
        << "obstacle.bmp" + notUsed + "a BITMAPV2INFOHEADER (a header of 52 bytes), a kind of header that Qt's reader does not take";
    QTest::newRow("a header of 56 bytes") << "cell.bmp" << withHeader(bmpFiles::Header::V3) << plain << false
        << "cell.bmp" + notUsed + "a BITMAPV3INFOHEADER (a header of 56 bytes), a kind of header that Qt's reader does not take";
    QTest::newRow("a header of 108 bytes") << "cell.bmp" << withHeader(bmpFiles::Header::V4) << plain << true
        << "cell.bmp: used as it is (140 × 140)";
    QTest::newRow("a header that makes no sense") << "x.bmp" << bmpFiles::patched(good, bmpFiles::HeaderSizeAt, 5) << plain
        << false << "x.bmp" + notUsed + "unreadable header";
    QTest::newRow("2000 x 2000 pixels") << "x.bmp" << solidBmp(2000, 2000).left(200) << plain << false
        << "x.bmp" + notUsed + "too large: 2000 × 2000 pixels; " + bitmapLimits;
    QTest::newRow("1025 pixels wide") << "x.bmp" << solidBmp(1025, 1).left(200) << plain << false
        << "x.bmp" + notUsed + "too large: 1025 × 1 pixels; " + bitmapLimits;
    QTest::newRow("truncated") << "o.bmp" << good.left(good.size() - 100) << plain << false
        << "o.bmp" + notUsed + "truncated: the file is shorter than its header says";
    QTest::newRow("30000 bits a pixel") << "o.bmp" << bmpFiles::patched(good, 28, 30000) << plain << false
        << "o.bmp" + notUsed + "bad bit count: 30000 bits a pixel, where a BMP has 1, 4, 8, 16, 24 or 32";
    QTest::newRow("an RLE stream cut short") << "cell.bmp" << bmpFiles::rleBitmap(8, Qt::red, rle.left(rle.size() / 2))
        << plain << false << "cell.bmp" + notUsed + "bad RLE: its compressed rows do not set every pixel";
    QTest::newRow("a 24-bit wave") << "mark.wav" << riff(format(1, 24, 22050) + chunk("data", QByteArray(600, 1))) << plain
        << false << "mark.wav" + silent + "1 channel, 24-bit, 22050 Hz, which the player does not take (it takes 8, 16 or "
                                           "32 bits, 1 to 8 channels, 8 to 192 kHz)";
    QTest::newRow("floating-point samples") << "win.wav" << riff(format(2, 32, 44100, 3) + chunk("data", QByteArray(800, 0)))
        << plain << false << "win.wav" + silent + "not PCM: compressed or floating-point samples";
    QTest::newRow("a wave cut short") << "lose.wav" << cutShort() << plain << false
        << "lose.wav" + silent + "truncated: the file holds less than its header says, or no samples";
    QTest::newRow("a stereo wave at 44.1 kHz") << "no.wav" << riff(format(2, 16, 44100) + chunk("data", QByteArray(800, 0)))
        << plain << true << "no.wav: played: PCM, 2 channels, 16-bit, 44100 Hz";
}

void tst_styleCheck::eachFileSaysWhatBecomesOfIt()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, contents);
    QFETCH(std::optional<SpecialFile>, special);
    QFETCH(bool, used);
    QFETCH(QString, line);
    // The report says all there is to say: nothing of Qt's may come between its lines.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    TestStyles styles;
    TestStyleFolder style(styles.path(), QStringLiteral("Made"));
    putGoodStyle(style);
    style.remove(file);
    if (special)
        QVERIFY(makeSpecialFile(*special, style.path(file)));
    else if (!contents.isNull())
        style.putBytes(file, contents);

    const StyleReport report = checkStyle(QDir(styles.path()).filePath(QStringLiteral("Made")));

    QCOMPARE(report.lines.filter(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(file) + u':')),
             QStringList{line});
    QCOMPARE(report.everyFileUsed, used);
}

// The game runs as a user whom permissions bind: so does the check.
void tst_styleCheck::fileThatMayNotBeReadSaysSo()
{
    TestStyles styles;
    // Other users must be able to pass through the outer folder. Otherwise the refusal would come
    // from there and strike all nine files instead of the two locked below.
    QVERIFY(QFile::setPermissions(styles.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                     QFile::ReadOther | QFile::ExeOther));
    TestStyleFolder style(styles.path(), QStringLiteral("Locked"));
    putGoodStyle(style);
    // An empty set of permissions is mode 000. It is set after putGoodStyle, which has to write
    // the file.
    QVERIFY(QFile::setPermissions(style.path(QStringLiteral("x.bmp")), {}));
    QVERIFY(QFile::setPermissions(style.path(QStringLiteral("win.wav")), {}));

    // The result comes back as bytes, so the lines are joined here and split again below.
    const std::optional<QByteArray> lines = runUnprivileged(
        [&] { return checkStyle(QDir(styles.path()).filePath(QStringLiteral("Locked"))).lines.join(u'\n').toUtf8(); });

    // No value means that the check could not be run with lesser rights, which says nothing about
    // the report, so the test is skipped and does not fail.
    if (!lines)
        QSKIP("root reads any file, and could not take the rights of nobody to be refused");
    const QStringList report = QString::fromUtf8(*lines).split(u'\n');
    QVERIFY(report.contains("x.bmp: not used, drawn as the built-in style draws it: cannot be read (permission denied)"));
    QVERIFY(report.contains("win.wav: not played, silent: cannot be read (permission denied)"));
    QVERIFY(report.contains("7 of 9 files used; 2 drawn or played as in the built-in style"));
}

void tst_styleCheck::summaryCountsTheFilesUsed_data()
{
    QTest::addColumn<QStringList>("removed");
    QTest::addColumn<QStringList>("closing");   // the lines after the files'

    // The advice is built from parts so that it speaks of a bitmap, a sound or both, according to
    // what is missing.
    const QString toMake = QStringLiteral("To make a file that is used, save ");
    const QString bitmap = QStringLiteral("a picture as a 140 × 140 BMP, 24 bits");
    const QString sound = QStringLiteral("a sound as a PCM WAV, 16 bits");
    QTest::newRow("every file used") << QStringList{} << QStringList{"9 of 9 files used"};
    QTest::newRow("a bitmap missing") << QStringList{"o.bmp"}
                                      << QStringList{"8 of 9 files used; 1 drawn or played as in the built-in style",
                                                     toMake + bitmap};
    QTest::newRow("a sound missing") << QStringList{"win.wav"}
                                     << QStringList{"8 of 9 files used; 1 drawn or played as in the built-in style",
                                                    toMake + sound};
    // Each kind is advised on once, however many of its files are missing: two sounds still give
    // one phrase.
    QTest::newRow("a bitmap and two sounds missing")
        << QStringList{"cell.bmp", "mark.wav", "no.wav"}
        << QStringList{"6 of 9 files used; 3 drawn or played as in the built-in style", toMake + bitmap + ", and " + sound};
}

void tst_styleCheck::summaryCountsTheFilesUsed()
{
    QFETCH(QStringList, removed);
    QFETCH(QStringList, closing);
    TestStyles styles;
    TestStyleFolder style(styles.path(), QStringLiteral("Some"));
    putGoodStyle(style);
    // Takes the place of the good x.bmp in each row. A padded file must not lower the count, so
    // the row with nothing removed still expects 9 of 9.
    style.putBytes(QStringLiteral("x.bmp"), solidBmp(100, 100));   // padded, and used all the same
    for (const QString &file : removed)
        style.remove(file);

    const StyleReport report = checkStyle(QDir(styles.path()).filePath(QStringLiteral("Some")));

    // The first nine lines are the files' own, and a missing file has one too, so the closing
    // lines start at index 9 whatever was removed.
    QCOMPARE(report.lines.mid(9), closing);
    QCOMPARE(report.everyFileUsed, removed.isEmpty());
}

void tst_styleCheck::folderThatCannotBeCheckedSaysWhy_data()
{
    QTest::addColumn<QString>("path");   // below a folder of the test's own
    QTest::addColumn<StyleFileFault>("fault");
    // Empty where the wording is not compared, as for a fault of None.
    QTest::addColumn<QString>("text");

    QTest::newRow("a folder") << "folder" << StyleFileFault::None << "";
    QTest::newRow("a link to a folder") << "link" << StyleFileFault::None << "";
    // The file exists, so the answer must differ from that for a path with nothing at its end.
    QTest::newRow("a file") << "folder/file" << StyleFileFault::NotRegularFile << "";
    QTest::newRow("nothing") << "nowhere" << StyleFileFault::Missing << "missing";
    // Linux file systems commonly allow 255 bytes in one name; this one has 300.
    QTest::newRow("a name longer than the system takes") << QString(300, u'n') << StyleFileFault::PathTooLong
                                                         << "path too long";
    // 600 × 7 = 4200 characters, past Linux's 4096 for a path, though each name is short. The
    // folders below the first do not exist, yet the length is what must be reported.
    QTest::newRow("a path longer than the system takes") << QStringLiteral("folder/").repeated(600)
                                                         << StyleFileFault::PathTooLong << "path too long";
}

void tst_styleCheck::folderThatCannotBeCheckedSaysWhy()
{
    QFETCH(QString, path);
    QFETCH(StyleFileFault, fault);
    QFETCH(QString, text);
    const QTemporaryDir top;
    QVERIFY(QDir(top.path()).mkdir(QStringLiteral("folder")));
    // The link is made beside the folder and not in it, so the two rows reach the same folder by
    // different names.
    QVERIFY(QFile::link(top.filePath(QStringLiteral("folder")), top.filePath(QStringLiteral("link"))));
    QFile file(top.filePath(QStringLiteral("folder/file")));
    // Opening for writing is what creates the file; it can stay empty, since only its kind
    // matters.
    QVERIFY(file.open(QIODevice::WriteOnly));

    QCOMPARE(styleFolderFault(top.filePath(path)), fault);
    if (!text.isEmpty())
        QCOMPARE(styleFileFaultText(fault), text);
}

// A core application is enough: QImage needs no display, so the test runs without one.
QTEST_GUILESS_MAIN(tst_styleCheck)
#include "tst_styleCheck.moc"
