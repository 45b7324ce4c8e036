#include "bmpFiles.h"
#include "core/styleFileNames.h"
#include "specialFiles.h"
#include "testStyleFolder.h"
#include "stylefiles/styleCheck.h"
#include "waveFiles.h"

#include <QBuffer>
#include <QDir>
#include <QTest>

#include <optional>

Q_DECLARE_METATYPE(std::optional<SpecialFile>)

// The style checker's report: one line a file, saying what the game will do with it, from
// the same loader and checks the game uses.
class tst_styleCheck : public QObject {
    Q_OBJECT
private slots:
    void goodStyleIsUsedWhole();
    void eachFileSaysWhatBecomesOfIt_data();
    void eachFileSaysWhatBecomesOfIt();
};

namespace {

QByteArray solidBmp(int width, int height)
{
    const bmpFiles::Picture picture{width, height, QList<QRgb>(width * height, qRgb(200, 100, 50))};
    return bmpFiles::file(bmpFiles::direct(picture, 24, bmpFiles::Rows::BottomUp));
}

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

    QCOMPARE(report.lines, (QStringList{"cell.bmp: used as it is (140 × 140)", "x.bmp: used as it is (140 × 140)",
                                        "o.bmp: used as it is (140 × 140)", "obstacle.bmp: used as it is (140 × 140)",
                                        "highlight.bmp: used as it is (140 × 140)",
                                        "mark.wav: played: PCM, 1 channel, 16-bit, 22050 Hz",
                                        "win.wav: played: PCM, 1 channel, 16-bit, 22050 Hz",
                                        "lose.wav: played: PCM, 1 channel, 16-bit, 22050 Hz",
                                        "no.wav: played: PCM, 1 channel, 16-bit, 22050 Hz"}));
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
    QTest::newRow("a sparse file of 50 GB") << "x.bmp" << QByteArray() << std::optional(SpecialFile::Sparse50GB) << false
        << "x.bmp" + notUsed + "too large: more than 4,259,840 bytes";
    QTest::newRow("a PNG renamed .bmp") << "obstacle.bmp" << png() << plain << false << "obstacle.bmp" + notUsed + "not a BMP file";
    QTest::newRow("a header that makes no sense") << "x.bmp" << bmpFiles::patched(good, bmpFiles::HeaderSizeAt, 5) << plain
        << false << "x.bmp" + notUsed + "unreadable header";
    QTest::newRow("2000 x 2000 pixels") << "x.bmp" << solidBmp(2000, 2000).left(200) << plain << false
        << "x.bmp" + notUsed + "too large: 2000 × 2000, more than 1024 pixels a side";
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
    QTest::newRow("no wave at all") << "no.wav" << QByteArray("ID3 and an MP3 perhaps") << plain << false
        << "no.wav" + silent + "not a RIFF WAVE file";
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

QTEST_GUILESS_MAIN(tst_styleCheck)
#include "tst_styleCheck.moc"
