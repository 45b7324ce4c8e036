// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "stylefiles/styleBitmap.h"

#include <QDir>
#include <QTest>

// The style loader on the BMP Suite's files, made by other hands than the game's tests:
// an extra pass where the shared test data lies beside the repository, skipped where it
// does not, as in a clone of its own.
class tst_bmpSuite : public QObject {
    Q_OBJECT
private slots:
    void fileIsRefusedOrSquared_data();
    void fileIsRefusedOrSquared();
    void refusalNamesItsFault_data();
    void refusalNamesItsFault();
};

Q_DECLARE_METATYPE(BitmapFault)

namespace {

// Looked for when the test runs, so that a build made without the suite beside it finds
// it once it is there, and the other way round.
QDir bmpSuite()
{
    return QDir(QDir::cleanPath(QStringLiteral(KRELLUM_SOURCE_DIR "/../shared/testdata/bmpsuite")));
}

const char *const skipped = "the BMP Suite is not beside the repository (../shared/testdata/bmpsuite): its pass is skipped";

} // namespace

void tst_bmpSuite::fileIsRefusedOrSquared_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("refused");
    const QDir suite = bmpSuite();
    if (!suite.exists())
        QSKIP(skipped);
    const QStringList truncated = {"b/shortfile.bmp", "b/badfilesize.bmp", "b/reallybig.bmp"};
    for (const QString folder : {"b", "q", "g"}) {
        const QDir dir(suite.filePath(folder));
        QVERIFY2(dir.exists(), qPrintable(dir.path() + QStringLiteral(" is missing from the BMP Suite")));
        for (const QString &name : dir.entryList({QStringLiteral("*.bmp")}, QDir::Files)) {
            const QString file = folder + QLatin1Char('/') + name;
            QTest::newRow(qPrintable(file)) << dir.filePath(name) << truncated.contains(file);
        }
    }
}

// A questionable file may be refused or taken, a good one must be taken, and whatever is
// taken comes out as the square.
void tst_bmpSuite::fileIsRefusedOrSquared()
{
    QFETCH(QString, path);
    QFETCH(bool, refused);
    const QImage image = loadStyleBitmap(path, Qt::white);
    if (refused)
        QVERIFY(image.isNull());
    if (path.contains(QLatin1String("/g/")))
        QVERIFY(!image.isNull());
    if (!image.isNull()) {
        QCOMPARE(image.size(), QSize(styleBitmapEdge, styleBitmapEdge));
        QCOMPARE(image.format(), QImage::Format_RGB32);
    }
}

void tst_bmpSuite::refusalNamesItsFault_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<BitmapFault>("fault");
    const QDir suite = bmpSuite();
    if (!suite.exists())
        QSKIP(skipped);
    const QList<std::pair<const char *, BitmapFault>> files = {
        {"b/badbitcount.bmp", BitmapFault::BadBitCount},   // 30,000 bits a pixel
        {"b/shortfile.bmp", BitmapFault::Truncated},
        {"b/badrle.bmp", BitmapFault::BadRle},
        {"b/reallybig.bmp", BitmapFault::TooManyPixels},
        {"b/badplanes.bmp", BitmapFault::Undecodable},
        {"q/rgb32h52.bmp", BitmapFault::UntakenHeader},   // Qt's reader reads it with OS/2's first fields
    };
    for (const auto &[file, fault] : files)
        QTest::newRow(file) << suite.filePath(QLatin1String(file)) << fault;
}

void tst_bmpSuite::refusalNamesItsFault()
{
    QFETCH(QString, path);
    QFETCH(BitmapFault, fault);
    const StyleBitmap bitmap = readStyleBitmap(path, Qt::white);
    QVERIFY(bitmap.image.isNull());
    QCOMPARE(bitmap.bitmapFault, fault);
}

QTEST_GUILESS_MAIN(tst_bmpSuite)
#include "tst_bmpSuite.moc"
