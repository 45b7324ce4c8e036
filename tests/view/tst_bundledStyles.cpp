/*
 * Checks the style folders under KRELLUM_STYLES_DIR on disk, without painting a board. The folder
 * listing supplies one data row per style, so a new style is covered without a change here; each
 * row then goes through its bitmaps and sounds by fixed file names.
 */
#include "view/styleBitmap.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTest>

// The styles the build makes: every one complete, its bitmaps 140 x 140, its sounds waves.
class tst_bundledStyles : public QObject {
    Q_OBJECT
private slots:
    void thereAreAtLeastTwo();
    void styleIsComplete_data();
    void styleIsComplete();
};

namespace {

QStringList bundledStyles()
{
    // A missing folder gives an empty list, which the check for at least two styles turns into a
    // failure.
    return QDir(QStringLiteral(KRELLUM_STYLES_DIR)).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
}

bool isPcmWave(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header = file.read(44);
    // The length is tested first, so that byte 20, the low byte of the format tag, can be read.
    // Bytes 4 to 7 hold a size and are skipped.
    return header.size() == 44 && header.startsWith("RIFF") && header.mid(8, 8) == "WAVEfmt "
        && header.at(20) == 1 && file.size() > 44 + 2000;   // PCM, and long enough to hear
}

} // namespace

void tst_bundledStyles::thereAreAtLeastTwo()
{
    QVERIFY2(bundledStyles().size() >= 2, qPrintable(bundledStyles().join(QLatin1Char(' '))));
}

void tst_bundledStyles::styleIsComplete_data()
{
    QTest::addColumn<QString>("folder");
    for (const QString &style : bundledStyles())
        QTest::newRow(qPrintable(style)) << QDir(QStringLiteral(KRELLUM_STYLES_DIR)).filePath(style);
}

void tst_bundledStyles::styleIsComplete()
{
    QFETCH(QString, folder);
    QVERIFY2(!QDir(folder).dirName().contains(QLatin1Char('.')), "the style list skips names with a dot");
    for (const QString bitmap : {"cell.bmp", "x.bmp", "o.bmp", "obstacle.bmp", "highlight.bmp"}) {
        const QString path = QDir(folder).filePath(bitmap);
        QImageReader reader(path, "BMP");
        // The size comes from the reader; the game's own loader then has to accept the same file.
        QCOMPARE(reader.size(), QSize(140, 140));
        QVERIFY2(!loadStyleBitmap(path, Qt::white).isNull(), qPrintable(path));
    }
    for (const QString sound : {"mark.wav", "win.wav", "lose.wav", "no.wav"})
        QVERIFY2(isPcmWave(QDir(folder).filePath(sound)), qPrintable(sound));
}

QTEST_MAIN(tst_bundledStyles)
#include "tst_bundledStyles.moc"
