#include "bmpFiles.h"
#include "boardText.h"
#include "styleBitmap.h"
#include "styleImages.h"
#include "surfaceProbe.h"
#include "testStyleFolder.h"

#include <QCoreApplication>
#include <QTest>

#include <memory>
#include <optional>

Q_DECLARE_METATYPE(std::optional<QByteArray>)

// The bitmap style: stretched copies, the AND of the highlight, and what a cell shows when
// a bitmap failed to load or is smaller than the copied square.
class tst_styleImages : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { TestStyleFolder::prepareStylesFolder(); }
    void init();
    void cleanup();

    void everyCellGetsTheEmptyImage();
    void highlightIsBitwiseAnd_data();
    void highlightIsBitwiseAnd();
    void largeBitmapGivesItsTopLeftSquare();
    void smallBitmapIsPadded_data();
    void smallBitmapIsPadded();
    void failedImageIsDrawnAsDefault_data();
    void failedImageIsDrawnAsDefault();
    void onlyExactDefaultIsTheDrawnStyle();
    void styleIsReadAtEveryNewGame();
    void copiesScheduleNoRepaint();

private:
    void startGame(const QStringList &rows);

    std::unique_ptr<SurfaceProbe> m_probe;
    std::unique_ptr<TestStyleFolder> m_style;
};

namespace {

const QColor cellColour(0xC8, 0x64, 0x32);
const QColor xColour(0x10, 0x20, 0xA0);
const QColor oColour(0x20, 0xA0, 0x10);
const QColor obstacleColour(0x80, 0x80, 0x00);
const QStringList anXInCellOneZero = {".X......", "........", "........", "........",
                                      "........", "........", "........", "........"};

uint32_t value(QColor colour)
{
    return rgbColor(uint8_t(colour.red()), uint8_t(colour.green()), uint8_t(colour.blue()));
}

const QColor anotherWritersColour(0x60, 0x30, 0x90);

// A bitmap as another program writes it, not Qt's writer: 24 bits of one colour.
QByteArray fromAnotherWriter()
{
    const int edge = styleBitmapEdge;
    const bmpFiles::Picture solid{edge, edge, QList<QRgb>(edge * edge, anotherWritersColour.rgb())};
    return bmpFiles::file(bmpFiles::direct(solid, 24, bmpFiles::Rows::BottomUp));
}

} // namespace

void tst_styleImages::init()
{
    resetState();
    m_probe = std::make_unique<SurfaceProbe>();
    m_style = std::make_unique<TestStyleFolder>(QStringLiteral("tst_styleImages"));
    m_style->putSolid(QStringLiteral("cell.bmp"), cellColour);
    m_style->putSolid(QStringLiteral("x.bmp"), xColour);
    m_style->putSolid(QStringLiteral("o.bmp"), oColour);
    m_style->putSolid(QStringLiteral("obstacle.bmp"), obstacleColour);
    m_style->putSolid(QStringLiteral("highlight.bmp"), Qt::white);
    state.settings.StyleName = QStringLiteral("tst_styleImages");
}

void tst_styleImages::cleanup()
{
    m_style.reset();
    m_probe.reset();
    modBoard::ReleaseStyle();
}

// Binds the picture (loading the style) and paints an 8 x 8 board of 42 px cells.
void tst_styleImages::startGame(const QStringList &rows)
{
    modBoard::AttachBoard(&m_probe->surface);
    setBoard(rows);
    modBoard::RedrawBoard();
}

void tst_styleImages::everyCellGetsTheEmptyImage()
{
    startGame(QStringList(8, QStringLiteral("........")));
    const QImage &image = m_probe->surface.image();
    for (int y = 0; y < 336; ++y)
        for (int x = 0; x < 336; ++x)
            QCOMPARE(image.pixel(x, y), cellColour.rgb());   // no grid lines in a bitmap style
}

void tst_styleImages::highlightIsBitwiseAnd_data()
{
    QTest::addColumn<QColor>("mask");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("white keeps the cell") << QColor(Qt::white) << cellColour;
    QTest::newRow("black blackens it") << QColor(Qt::black) << QColor(Qt::black);
    QTest::newRow("a colour masks bits") << QColor(0xF0, 0x0F, 0xFF) << QColor(0xC0, 0x04, 0x32);
}

void tst_styleImages::highlightIsBitwiseAnd()
{
    QFETCH(QColor, mask);
    QFETCH(QColor, expected);
    m_style->putSolid(QStringLiteral("highlight.bmp"), mask);
    startGame(QStringList(8, QStringLiteral("........")));

    modBoard::HighlightCell(1, 0, state.palette.HighlightColor);
    QCOMPARE(m_probe->colourAt(50, 10), value(expected));
    QCOMPARE(m_probe->colourAt(10, 10), value(cellColour));   // the neighbour is untouched
    const QImage once = m_probe->surface.image().copy();
    modBoard::HighlightCell(1, 0, rgbColor(255, 255, 255));
    QCOMPARE(m_probe->surface.image(), once);
}

void tst_styleImages::largeBitmapGivesItsTopLeftSquare()
{
    QImage large(280, 280, QImage::Format_RGB32);
    large.fill(Qt::blue);
    for (int y = 0; y < 140; ++y)
        for (int x = 0; x < 140; ++x)
            large.setPixelColor(x, y, Qt::red);
    m_style->putImage(QStringLiteral("cell.bmp"), large);
    startGame(QStringList(8, QStringLiteral("........")));
    for (const QPoint point : {QPoint(42, 0), QPoint(83, 0), QPoint(42, 41), QPoint(83, 41), QPoint(63, 21)})
        QCOMPARE(m_probe->colourAt(point.x(), point.y()), value(Qt::red));
}

void tst_styleImages::smallBitmapIsPadded_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("highlight");
    QTest::addColumn<QColor>("beyond");
    QTest::newRow("cell.bmp: the rest shows the background") << "cell.bmp" << false << QColor(31, 31, 31);
    QTest::newRow("highlight.bmp: the rest leaves the cell") << "highlight.bmp" << true << cellColour;
}

void tst_styleImages::smallBitmapIsPadded()
{
    QFETCH(QString, file);
    QFETCH(bool, highlight);
    QFETCH(QColor, beyond);
    m_style->putSolid(file, Qt::black, 70);   // half the copied square's edge
    startGame(QStringList(8, QStringLiteral("........")));
    if (highlight)
        modBoard::HighlightCell(1, 0, state.palette.HighlightColor);
    QCOMPARE(m_probe->colourAt(42 + 5, 5), value(Qt::black));        // inside the bitmap
    QCOMPARE(m_probe->colourAt(42 + 30, 30), value(beyond));          // beyond it
    QCOMPARE(m_probe->colourAt(42 + 5, 30), value(beyond));
}

void tst_styleImages::failedImageIsDrawnAsDefault_data()
{
    using bmpFiles::patched;
    QTest::addColumn<QString>("file");
    QTest::addColumn<std::optional<QByteArray>>("contents");   // none: missing
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QString>("drawn");   // the drawn style's colour expected there; empty: the file's own
    const std::optional<QByteArray> missing;
    const QByteArray good = fromAnotherWriter();
    QTest::newRow("cell.bmp missing: grid frame") << "cell.bmp" << missing << "." << QPoint(42, 21) << "GridColor";
    QTest::newRow("cell.bmp missing: background") << "cell.bmp" << missing << "." << QPoint(63, 21) << "BackColor";
    QTest::newRow("x.bmp missing") << "x.bmp" << missing << "X" << QPoint(56, 14) << "XColor";
    QTest::newRow("o.bmp missing") << "o.bmp" << missing << "O" << QPoint(63, 4) << "OColor";
    QTest::newRow("obstacle.bmp missing") << "obstacle.bmp" << missing << "#" << QPoint(63, 21) << "ObstacleColor";
    QTest::newRow("highlight.bmp missing") << "highlight.bmp" << missing << "F" << QPoint(44, 21) << "HighlightColor";
    QTest::newRow("x.bmp no BMP") << "x.bmp" << std::optional(QByteArray("BM but not really a bitmap\n")) << "X"
                                  << QPoint(56, 14) << "XColor";
    QTest::newRow("x.bmp truncated") << "x.bmp" << std::optional(good.left(good.size() / 2)) << "X" << QPoint(56, 14)
                                     << "XColor";
    QTest::newRow("x.bmp file size beyond the file")
        << "x.bmp" << std::optional(patched(good, bmpFiles::FileSizeAt, uint32_t(good.size() + 1))) << "X"
        << QPoint(56, 14) << "XColor";
    QTest::newRow("x.bmp bad header size") << "x.bmp" << std::optional(patched(good, bmpFiles::HeaderSizeAt, 66))
                                           << "X" << QPoint(56, 14) << "XColor";
    QTest::newRow("x.bmp good, from another writer") << "x.bmp" << std::optional(good) << "X" << QPoint(56, 14) << "";
}

void tst_styleImages::failedImageIsDrawnAsDefault()
{
    QFETCH(QString, file);
    QFETCH(std::optional<QByteArray>, contents);
    QFETCH(QString, mark);
    QFETCH(QPoint, point);
    QFETCH(QString, drawn);
    const Palette &palette = state.palette;
    const QMap<QString, uint32_t> colours = {{"GridColor", palette.GridColor}, {"BackColor", palette.BackColor},
                                             {"XColor", palette.XColor}, {"OColor", palette.OColor},
                                             {"ObstacleColor", palette.ObstacleColor},
                                             {"HighlightColor", palette.HighlightColor}};
    if (contents)
        m_style->putBytes(file, *contents);
    else
        m_style->remove(file);

    const bool framed = mark == QLatin1String("F");
    QStringList rows = QStringList(8, QStringLiteral("........"));
    rows[0] = QStringLiteral(".") + (framed ? QStringLiteral(".") : mark) + QStringLiteral("......");
    startGame(rows);
    if (framed)
        modBoard::HighlightCell(1, 0, palette.HighlightColor);

    if (drawn.isEmpty())
        QCOMPARE(m_probe->colourAt(point.x(), point.y()), value(anotherWritersColour));
    else
        QCOMPARE(m_probe->colourAt(point.x(), point.y()), colours[drawn]);
}

void tst_styleImages::onlyExactDefaultIsTheDrawnStyle()
{
    TestStyleFolder exact(QStringLiteral("Default"));
    exact.putSolid(QStringLiteral("cell.bmp"), Qt::red);
    TestStyleFolder lower(QStringLiteral("default"));
    lower.putSolid(QStringLiteral("cell.bmp"), Qt::blue);

    state.settings.StyleName = QStringLiteral("Default");
    startGame(QStringList(8, QStringLiteral("........")));
    QCOMPARE(m_probe->colourAt(0, 21), state.palette.GridColor);
    QCOMPARE(m_probe->colourAt(21, 21), state.palette.BackColor);

    state.settings.StyleName = QStringLiteral("default");
    startGame(QStringList(8, QStringLiteral("........")));
    QCOMPARE(m_probe->colourAt(21, 21), value(Qt::blue));
}

void tst_styleImages::styleIsReadAtEveryNewGame()
{
    startGame(QStringList(8, QStringLiteral("........")));
    QCOMPARE(m_probe->colourAt(21, 21), value(cellColour));
    m_style->putSolid(QStringLiteral("cell.bmp"), Qt::green);
    modBoard::RedrawBoard();
    QCOMPARE(m_probe->colourAt(21, 21), value(cellColour));   // held until the next game
    startGame(QStringList(8, QStringLiteral("........")));
    QCOMPARE(m_probe->colourAt(21, 21), value(Qt::green));
}

void tst_styleImages::copiesScheduleNoRepaint()
{
    startGame(anXInCellOneZero);
    QTRY_VERIFY(m_probe->paints > 0);   // the clearing of the redraw reaches the screen
    const int paintsBefore = m_probe->paints;
    modBoard::DrawCell(1, 0);
    modBoard::HighlightCell(1, 0, state.palette.HighlightColor);
    QCoreApplication::processEvents();
    QCOMPARE(m_probe->paints, paintsBefore);
    QCOMPARE(m_probe->colourAt(63, 21), value(xColour));
}

QTEST_MAIN(tst_styleImages)
#include "tst_styleImages.moc"
