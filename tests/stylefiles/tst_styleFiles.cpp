// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "bmpFiles.h"
#include "stylefiles/bmpHeader.h"
#include "stylefiles/bmpRle.h"
#include "unusualFiles.h"
#include "stylefiles/styleFile.h"
#include "stylefiles/styleFolder.h"
#include "stylefiles/waveFile.h"
#include "unprivileged.h"
#include "waveFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

// Tests the single checks below the style report, by the fault they return: readStyleFile with a
// bound of 4096 bytes, bmpFault and rleFillsBitmap on handmade RLE streams, readWave on handmade
// sounds, and findStylesFolder on two folder layouts. Each check but the last takes its cases from
// a data table, and the declarations here let the fault, special file and permission types be
// columns in it. Several tests and their rows work in one temporary folder, so a row must clear
// away what an earlier one left under the same name.
Q_DECLARE_METATYPE(StyleFileFault)
Q_DECLARE_METATYPE(WaveFault)
Q_DECLARE_METATYPE(std::optional<SpecialFile>)
Q_DECLARE_METATYPE(QFile::Permissions)

// The checks every file of a style passes before the game uses it: how it is read, whether
// a compressed bitmap sets every pixel, and whether a sound is one the player can play.
class tst_styleFiles : public QObject {
    Q_OBJECT
private slots:
    void readsOnlyRegularFilesWithinTheBound_data();
    void readsOnlyRegularFilesWithinTheBound();
    void pathsTheSystemRefusesSayWhy_data();
    void pathsTheSystemRefusesSayWhy();
    void filesThatMayNotBeReadSaySo_data();
    void filesThatMayNotBeReadSaySo();
    void rleMustSetEveryPixel_data();
    void rleMustSetEveryPixel();
    void waveMustBePlayablePcm_data();
    void waveMustBePlayablePcm();
    void stylesFolderIsBesideTheProgramOrShared();

private:
    // Shared by the tests for as long as the object lives, and deleted with it. Within it
    // "target", "link", "file" and "build" are taken, each by one test.
    QTemporaryDir m_folder;
};

void tst_styleFiles::readsOnlyRegularFilesWithinTheBound_data()
{
    QTest::addColumn<std::optional<SpecialFile>>("special");   // none: a file of `bytes`
    // Also tells whether to make a file at all: 0 makes an empty one, -1 none. Of no account when
    // a special file is given.
    QTest::addColumn<int>("bytes");
    QTest::addColumn<bool>("viaLink");
    QTest::addColumn<StyleFileFault>("fault");

    const std::optional<SpecialFile> plain;
    QTest::newRow("regular file") << plain << 1000 << false << StyleFileFault::None;
    // The bound is inclusive: 4096 bytes are read and 4097 are too many.
    QTest::newRow("exactly the bound") << plain << 4096 << false << StyleFileFault::None;
    QTest::newRow("one byte past the bound") << plain << 4097 << false << StyleFileFault::TooLarge;
    // Reading nothing is no fault at this level. The checks on the contents are what turn an empty
    // bitmap or sound down.
    QTest::newRow("empty file") << plain << 0 << false << StyleFileFault::None;
    QTest::newRow("link to a regular file") << plain << 1000 << true << StyleFileFault::None;
    QTest::newRow("missing") << plain << -1 << false << StyleFileFault::Missing;
    QTest::newRow("sparse file of 50 GB") << std::optional(SpecialFile::Sparse50GB) << 0 << false << StyleFileFault::TooLarge;
    // The device would go on giving bytes without end and has no useful size, so its kind has to
    // decide and not its length.
    QTest::newRow("link to /dev/zero") << std::optional(SpecialFile::LinkToDevZero) << 0 << false
                                       << StyleFileFault::NotRegularFile;
    QTest::newRow("FIFO") << std::optional(SpecialFile::Fifo) << 0 << false << StyleFileFault::NotRegularFile;
    // A link is judged by what it leads to: the same answer as for the FIFO itself, while a link
    // to a regular file is read.
    QTest::newRow("link to a FIFO") << std::optional(SpecialFile::Fifo) << 0 << true << StyleFileFault::NotRegularFile;
    QTest::newRow("folder") << std::optional(SpecialFile::Folder) << 0 << false << StyleFileFault::NotRegularFile;
}

void tst_styleFiles::readsOnlyRegularFilesWithinTheBound()
{
    QFETCH(std::optional<SpecialFile>, special);
    QFETCH(int, bytes);
    QFETCH(bool, viaLink);
    QFETCH(StyleFileFault, fault);
    const QString target = m_folder.filePath(QStringLiteral("target"));
    // Needed although the test also cleans up at its end: a check that fails returns at once and
    // leaves its target for the next row.
    removeSpecialFile(target);
    // The row for a missing file has -1, which must not become a length.
    const QByteArray contents(std::max(bytes, 0), 'b');
    if (special) {
        QVERIFY(makeSpecialFile(*special, target));
    } else if (bytes >= 0) {
        // Leaving this block closes the file and so writes out its buffer before readStyleFile
        // opens it.
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size());
    }
    QString path = target;
    if (viaLink) {
        path = m_folder.filePath(QStringLiteral("link"));
        // QFile::link does not replace an existing link, and an earlier row may have left one.
        QFile::remove(path);
        QVERIFY(QFile::link(target, path));
    }

    const StyleFileContents read = readStyleFile(path, 4096);

    QCOMPARE(read.fault, fault);
    // A fault must come with no bytes at all, not with the first 4096 of a file that is too long.
    QCOMPARE(read.bytes, fault == StyleFileFault::None ? contents : QByteArray());
    removeSpecialFile(target);
}

void tst_styleFiles::pathsTheSystemRefusesSayWhy_data()
{
    QTest::addColumn<QString>("path");   // below the test's folder
    QTest::addColumn<StyleFileFault>("fault");

    QTest::newRow("a folder on the way missing") << "nowhere/cell.bmp" << StyleFileFault::Missing;
    // The system gives another error for a file used as a folder than for a name that is not
    // there, but for a style both mean that the bitmap is missing.
    QTest::newRow("a file on the way") << "file/cell.bmp" << StyleFileFault::Missing;
    // With its ending the name has 304 characters, where Linux file systems commonly allow 255
    // bytes.
    QTest::newRow("a name longer than the system takes") << QString(300, u'n') + ".bmp" << StyleFileFault::PathTooLong;
    // 600 × 7 + 8 = 4208 characters in short names, past Linux's limit of 4096 for the whole path.
    QTest::newRow("a path longer than the system takes") << QStringLiteral("folder/").repeated(600) + "cell.bmp"
                                                         << StyleFileFault::PathTooLong;
}

void tst_styleFiles::pathsTheSystemRefusesSayWhy()
{
    QFETCH(QString, path);
    QFETCH(StyleFileFault, fault);
    // Gives the row with a file on the way something to run into; the other rows take no notice of
    // it.
    QFile file(m_folder.filePath(QStringLiteral("file")));
    QVERIFY(file.open(QIODevice::WriteOnly));

    QCOMPARE(readStyleFile(m_folder.filePath(path), 4096).fault, fault);
}

void tst_styleFiles::filesThatMayNotBeReadSaySo_data()
{
    QTest::addColumn<QFile::Permissions>("fileMode");
    QTest::addColumn<QFile::Permissions>("folderMode");

    const QFile::Permissions all = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    QTest::newRow("a file of mode 000") << QFile::Permissions() << all;
    // The file itself may be read by others. The folder lacks the execute bit, without which no
    // file in it can be reached, so the refusal comes from the folder.
    QTest::newRow("in a folder that may not be searched") << (QFile::ReadOwner | QFile::ReadOther)
                                                          << (QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
}

void tst_styleFiles::filesThatMayNotBeReadSaySo()
{
    QFETCH(QFile::Permissions, fileMode);
    QFETCH(QFile::Permissions, folderMode);
    // QTemporaryDir makes a folder only its owner may enter. This one is opened to others on the
    // next line, so that a refusal comes from the modes under test.
    QTemporaryDir open;
    QVERIFY(QFile::setPermissions(open.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                   QFile::ReadOther | QFile::ExeOther));
    const QString folder = open.filePath(QStringLiteral("style"));
    QVERIFY(QDir().mkdir(folder));
    QFile file(folder + QStringLiteral("/cell.bmp"));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("BM") == 2);
    file.close();
    // The order matters: once the folder may not be searched, its owner could no longer reach the
    // file by path to change its mode.
    QVERIFY(file.setPermissions(fileMode) && QFile::setPermissions(folder, folderMode));

    // The fault crosses over as a decimal number in bytes and is turned back into the enumeration
    // below.
    const std::optional<QByteArray> fault = runUnprivileged(
        [&] { return QByteArray::number(int(readStyleFile(file.fileName(), 4096).fault)); });

    // Put back before the skip or comparison can leave the function, since the temporary folder
    // could not be emptied without the right to enter it.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!fault)
        QSKIP("root reads any file, and could not take the rights of nobody to be refused");
    QCOMPARE(StyleFileFault(fault->toInt()), StyleFileFault::PermissionDenied);
}

void tst_styleFiles::rleMustSetEveryPixel_data()
{
    QTest::addColumn<int>("bitsPerPixel");
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("fills");

    for (const int bits : {8, 4}) {
        // The whole stream ends in the two-byte end of bitmap. Taking that off a stream of one row
        // leaves a row to build the other cases from.
        const QByteArray whole = bmpFiles::filledRle(bits, 140, 140);
        const QByteArray row = bmpFiles::filledRle(bits, 140, 1).chopped(2);   // with its end of line
        const QByteArray rows = row.repeated(139);
        QTest::addRow("RLE%d every row filled", bits) << bits << whole << 140 << true;
        // The mark at the end may be left out, since every pixel is set by then.
        QTest::addRow("RLE%d no end of bitmap", bits) << bits << whole.chopped(2) << 140 << true;
        QTest::addRow("RLE%d last row without its end of line", bits) << bits << rows + row.chopped(2) << 140 << true;
        // A negative height means that the top row is stored first. The rows to fill are still
        // 140.
        QTest::addRow("RLE%d stored top down", bits) << bits << whole << -140 << true;
        QTest::addRow("RLE%d cut short", bits) << bits << whole.left(whole.size() / 2) << 140 << false;
        QTest::addRow("RLE%d cut inside a run", bits) << bits << whole.chopped(3) + QByteArray(1, '\x10') << 140 << false;
        // 70 whole rows and then the end of bitmap (0, 1), which leaves the other 70 rows unset.
        QTest::addRow("RLE%d ends the bitmap early", bits) << bits << rows.left(row.size() * 70) + QByteArray("\0\1", 2) << 140
                                                     << false;
        // A run of 0x46 = 70 pixels and an end of line leave half of the first row unset; the 139
        // rows after it are whole.
        QTest::addRow("RLE%d ends a line early", bits) << bits << QByteArray("\x46\x01\0\0", 4) + rows << 140 << false;
        // The first run becomes 0x8d = 141 pixels in a row of 140.
        QTest::addRow("RLE%d runs past the row", bits) << bits << QByteArray("\x8d\x01", 2) + whole.sliced(2) << 140 << false;
        // A delta (0, 2) moves by the two bytes after it, here 5 to the right and 0 rows. The five
        // pixels passed over are not set by it.
        QTest::addRow("RLE%d skips pixels by a delta", bits) << bits << QByteArray("\0\2\5\0", 4) + whole << 140 << false;
        QTest::addRow("RLE%d a delta that moves nowhere", bits) << bits << QByteArray("\0\2\0\0", 4) + whole << 140 << true;
        // 139 + 2 = 141 rows for a height of 140: too much is refused just as too little is.
        QTest::addRow("RLE%d rows beyond the last", bits) << bits << rows + row + row << 140 << false;
    }
    // 3 literal pixels take 3 bytes in RLE8, padded to 4; in RLE4 2 bytes, already even.
    const QByteArray literal8 = QByteArray("\0\3\1\1\1\0", 6) + QByteArray("\x89\x01\0\0", 4);
    // 3 literal pixels and a run of 0x89 = 137 make the 140 of a row. A reader that did not skip
    // the padding byte would take it for the next count and lose its place.
    QTest::newRow("RLE8 literal pixels, padded") << 8 << literal8.repeated(140) + QByteArray("\0\1", 2) << 140 << true;
    // The count promises 0x20 = 32 literal pixels, but two bytes follow, so reading on would leave
    // the data.
    QTest::newRow("RLE8 literal pixels beyond the data") << 8 << QByteArray("\0\x20\1\1", 4) << 140 << false;
    // Two pixels share a byte, so 0x11 0x10 holds three and half a byte of filler. The run of 137
    // completes the row as in RLE8.
    const QByteArray literal4 = QByteArray("\0\3\x11\x10", 4) + QByteArray("\x89\x11\0\0", 4);
    QTest::newRow("RLE4 literal pixels") << 4 << literal4.repeated(140) + QByteArray("\0\1", 2) << 140 << true;
}

void tst_styleFiles::rleMustSetEveryPixel()
{
    QFETCH(int, bitsPerPixel);
    QFETCH(QByteArray, stream);
    QFETCH(int, height);
    QFETCH(bool, fills);

    const QByteArray bitmap = bmpFiles::file({.width = 140,
                                              .height = height,
                                              .bitsPerPixel = bitsPerPixel,
                                              .compression = bitsPerPixel == 8 ? bmpFiles::Rle8 : bmpFiles::Rle4,
                                              .palette = {qRgb(0, 0, 0), qRgb(255, 0, 0)},
                                              .pixels = stream});
    QCOMPARE(bmpFault(bitmap), fills ? BitmapFault::None : BitmapFault::BadRle);
    // The same stream is asked about twice, within a whole file and alone. Only the file's header
    // knows a negative height; this function takes the number of rows.
    QCOMPARE(rleFillsBitmap(stream, bitsPerPixel, 140, std::abs(height)), fills);
}

void tst_styleFiles::waveMustBePlayablePcm_data()
{
    using namespace waveFiles;
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<WaveFault>("fault");
    QTest::addColumn<int>("frames");   // of a playable file

    const QByteArray samples(400, '\x10');
    // The frames are the 400 bytes divided by channels times bytes a sample: 400 / (1 × 2) = 200,
    // in 8-bit stereo 400 / (2 × 1) = 200, and in 32-bit mono 400 / 4 = 100.
    QTest::newRow("16-bit mono") << riff(format(1, 16, 22050) + chunk("data", samples)) << WaveFault::None << 200;
    QTest::newRow("8-bit stereo") << riff(format(2, 8, 11025) + chunk("data", samples)) << WaveFault::None << 200;
    QTest::newRow("32-bit mono") << riff(format(1, 32, 48000) + chunk("data", samples)) << WaveFault::None << 100;
    // A RIFF chunk of odd size is followed by a padding byte that its size does not count. A
    // reader that ignored it would look for the format chunk one byte early.
    QTest::newRow("other chunks first, one of odd size") << riff(chunk("LIST", "abc") + format(1, 16, 22050) + chunk("data", samples))
                                                         << WaveFault::None << 200;
    // 401 bytes are 200 frames of 2 and one byte over, which must not reach the player as half a
    // sample.
    QTest::newRow("a part frame at the end is left out") << riff(format(1, 16, 22050) + chunk("data", samples + 'x'))
                                                         << WaveFault::None << 200;
    // The tag 0xFFFE says that the real format stands in the extension appended below, where 1
    // means PCM.
    QByteArray extensible = format(1, 16, 22050, 0xFFFE);
    extensible.append(QByteArray("\x16\0\x10\0\4\0\0\0\1\0\0\0", 12)).append(QByteArray(14, '\0'));
    // Byte 4 is the low byte of the chunk's size, which leaves out the 8 bytes of name and size.
    // Without this the reader would take the extension for the next chunk.
    extensible[4] = char(extensible.size() - 8);
    QTest::newRow("extensible format holding PCM") << riff(extensible + chunk("data", samples)) << WaveFault::None << 200;
    QTest::newRow("24-bit samples") << riff(format(1, 24, 22050) + chunk("data", samples)) << WaveFault::UnplayableFormat << 0;
    // Without channels a frame would have no bytes, and the number of frames could not be worked
    // out.
    QTest::newRow("no channels") << riff(format(0, 16, 22050) + chunk("data", samples)) << WaveFault::UnplayableFormat << 0;
    QTest::newRow("floating-point samples") << riff(format(1, 32, 22050, 3) + chunk("data", samples)) << WaveFault::NotPcm << 0;
    QByteArray wrongBlock = format(1, 16, 22050);
    // Byte 20 is the block size: 8 bytes of chunk header and 12 into the format. One channel of 16
    // bits makes 2 bytes, not 4.
    wrongBlock[20] = 4;
    QTest::newRow("block size that contradicts the sample size") << riff(wrongBlock + chunk("data", samples))
                                                                 << WaveFault::UnreadableHeader << 0;
    QTest::newRow("no format chunk") << riff(chunk("data", samples)) << WaveFault::UnreadableHeader << 0;
    // A sound without a data chunk counts as truncated, the same as one whose data chunk is empty;
    // the format before it was readable.
    QTest::newRow("no samples") << riff(format(1, 16, 22050)) << WaveFault::Truncated << 0;
    QTest::newRow("empty data chunk") << riff(format(1, 16, 22050) + chunk("data", {})) << WaveFault::Truncated << 0;
    QTest::newRow("cut short: header claims 5 MB") << cutShort() << WaveFault::Truncated << 0;
    // The chunk still claims 400 bytes of samples, but 300 are left.
    QTest::newRow("data chunk larger than the file") << riff(format(1, 16, 22050) + chunk("data", samples)).chopped(100)
                                                     << WaveFault::Truncated << 0;
    QTest::newRow("empty file") << QByteArray() << WaveFault::NotWave << 0;
    QTest::newRow("not a RIFF file") << QByteArray("ID3\3\0\0\0\0\0\0 some mp3") << WaveFault::NotWave << 0;
}

void tst_styleFiles::waveMustBePlayablePcm()
{
    QFETCH(QByteArray, file);
    QFETCH(WaveFault, fault);
    QFETCH(int, frames);
    PcmSound sound;
    QCOMPARE(readWave(file, sound), fault);
    // With a fault there is no sound to speak of, so its samples are not looked at.
    if (fault == WaveFault::None)
        QCOMPARE(sound.samples.size(), frames * sound.format.bytesPerFrame());
}

// In a build, the styles beside the program; installed, those in the data folder beside bin.
void tst_styleFiles::stylesFolderIsBesideTheProgramOrShared()
{
    const QString build = m_folder.filePath(QStringLiteral("build"));
    QVERIFY(QDir().mkpath(build + QStringLiteral("/styles")));
    QCOMPARE(findStylesFolder(build), build + QStringLiteral("/styles"));
    // Neither usr/games nor the shared folder is made here, so the answer is worked out from the
    // program's folder, one level up and into share.
    QCOMPARE(findStylesFolder(m_folder.filePath(QStringLiteral("usr/games"))),
             m_folder.filePath(QStringLiteral("usr/share/krellum/styles")));
}

QTEST_GUILESS_MAIN(tst_styleFiles)
#include "tst_styleFiles.moc"
