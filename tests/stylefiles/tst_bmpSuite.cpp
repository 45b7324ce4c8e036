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
};

namespace {

// Looked for when the test runs, so that a build made without the suite beside it finds
// it once it is there, and the other way round.
QDir bmpSuite()
{
    return QDir(QDir::cleanPath(QStringLiteral(KRELLUM_SOURCE_DIR "/../shared/testdata/bmpsuite")));
}

} // namespace

void tst_bmpSuite::fileIsRefusedOrSquared_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("refused");
    const QDir suite = bmpSuite();
    if (!suite.exists())
        QSKIP("the BMP Suite is not beside the repository (../shared/testdata/bmpsuite): its pass is skipped");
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

QTEST_GUILESS_MAIN(tst_bmpSuite)
#include "tst_bmpSuite.moc"
