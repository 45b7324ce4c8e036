// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "core/styleFileNames.h"
#include "stylefiles/styleCheck.h"
#include "stylefiles/styleSoundFile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

// The styles the build makes, every one whole by the game's own check: its bitmaps exactly
// 140 x 140, its sounds played and long enough to hear; and the README's table of a style's
// files names the files the game reads.
class tst_bundledStyles : public QObject {
    Q_OBJECT
private slots:
    void thereAreAtLeastThree();
    void styleIsWhole_data();
    void styleIsWhole();
    void readmeNamesTheFilesTheGameReads();
};

namespace {

// Hidden folders are left out, since QDir::Hidden is not asked for. A missing folder gives an
// empty list and so no rows for styleIsWhole; thereAreAtLeastThree is the test that fails then.
QStringList bundledStyles()
{
    return QDir(QStringLiteral(KRELLUM_STYLES_DIR)).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
}

// Bitmaps first, then sounds, each in the order of the game's own arrays. The README test compares
// against this order, not just the set of names.
QStringList styleFileNames()
{
    QStringList names;
    for (const std::string_view file : styleFiles::Bitmaps)
        names << styleFiles::name(file);
    for (const std::string_view file : styleFiles::Sounds)
        names << styleFiles::name(file);
    return names;
}

} // namespace

void tst_bundledStyles::thereAreAtLeastThree()
{
    QVERIFY2(bundledStyles().size() >= 3, qPrintable(bundledStyles().join(QLatin1Char(' '))));
}

void tst_bundledStyles::styleIsWhole_data()
{
    QTest::addColumn<QString>("folder");
    for (const QString &style : bundledStyles())
        QTest::newRow(qPrintable(style)) << QDir(QStringLiteral(KRELLUM_STYLES_DIR)).filePath(style);
}

void tst_bundledStyles::styleIsWhole()
{
    QFETCH(QString, folder);
    // This catches a dot inside a name, such as "Neon.2", which bundledStyles() does list.
    QVERIFY2(!QDir(folder).dirName().contains(QLatin1Char('.')), "the style list skips names with a dot");
    const StyleReport report = checkStyle(folder);
    QVERIFY2(report.everyFileUsed, qPrintable(report.lines.join(u'\n')));
    // everyFileUsed is also true for a bitmap that is padded or cropped, so the exact line is what
    // demands 140 × 140.
    for (const std::string_view bitmap : styleFiles::Bitmaps)
        QVERIFY(report.lines.contains(styleFiles::name(bitmap) + QStringLiteral(": used as it is (140 × 140)")));
    for (const std::string_view sound : styleFiles::Sounds) {
        const PcmSound pcm = readStyleSound(QDir(folder).filePath(styleFiles::name(sound))).sound;
        // A frame is one sample for every channel. At 22050 Hz the bound is 22050 / 20 = 1102
        // frames, which in 16-bit mono is 2204 bytes.
        const qsizetype frames = pcm.samples.size() / pcm.format.bytesPerFrame();
        QVERIFY2(frames >= pcm.format.sampleRate / 20, qPrintable(styleFiles::name(sound)));   // 50 ms or more
    }
}

void tst_bundledStyles::readmeNamesTheFilesTheGameReads()
{
    QFile readme(QStringLiteral(KRELLUM_SOURCE_DIR "/README.md"));
    QVERIFY(readme.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString text = QString::fromUtf8(readme.readAll());
    const qsizetype start = text.indexOf(QStringLiteral("## Make your own style"));
    QVERIFY(start >= 0);
    // The space after the two signs keeps "###" headings inside the section. If no further "## "
    // heading follows, the section runs to the end of the text.
    const qsizetype end = text.indexOf(QStringLiteral("\n## "), start + 1);
    const QString section = end < 0 ? text.sliced(start) : text.sliced(start, end - start);
    // The table's rows begin with the files they tell of, in backquotes.
    static const QRegularExpression row(QStringLiteral("^\\| (`[^|]+`) \\|"), QRegularExpression::MultilineOption);
    static const QRegularExpression quoted(QStringLiteral("`([^`]+)`"));
    QStringList named;
    // A first cell may name several files: "`x.bmp`, `o.bmp`" adds two names. The heading row and
    // the dashes below it have no backquote there and do not match.
    for (const QRegularExpressionMatch &match : row.globalMatch(section))
        for (const QRegularExpressionMatch &file : quoted.globalMatch(match.captured(1)))
            named << file.captured(1);
    // Comparing lists also fails on a name given twice or out of order.
    QCOMPARE(named, styleFileNames());
}

QTEST_MAIN(tst_bundledStyles)
#include "tst_bundledStyles.moc"
