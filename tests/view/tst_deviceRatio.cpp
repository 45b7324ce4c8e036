// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "boardText.h"
#include "stylefiles/testStyleFolder.h"
#include "surfaceProbe.h"
#include "view/boardPainter.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>

#include <cmath>

// Run with the screen scaled (QT_SCALE_FACTOR): the board is drawn at the screen's pixels,
// not drawn at the surface's and enlarged, while the surface keeps its size, its cells and
// its click rule.
class tst_deviceRatio : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void imageHoldsTheScreensPixels();
    void drawnStyleUsesOnlyItsColours();
    void diagonalsStepOneScreenPixel();
    void gridLinesAreWholeScreenPixels();
    void bitmapsAreStretchedToScreenPixels();
    void clicksFindTheSameSquares();

private:
    qreal m_ratio = 1;
};

namespace {

// An 8 x 8 board in the drawn style on a picture of 336 px, cells of 42 px, an X in (1, 0),
// an O in (2, 0) and an obstacle in (3, 0).
struct RatioBoard {
    State state = drawnStyleState();
    SurfaceProbe probe{state};
    BoardPainter painter{state, QString()};

    explicit RatioBoard(const QString &stylesFolder = QString())
        : painter(state, stylesFolder)
    {
        painter.AttachBoard(&probe.surface);
        setBoard(state, withMark(withMark(withMark(emptyBoard(), 1, 0, u'X'), 2, 0, u'O'), 3, 0, u'#'));
        painter.RedrawBoard();
    }

    const QImage &image() const { return probe.surface.image(); }
};

bool isColour(QRgb pixel, uint32_t colour)
{
    return uint32_t(qRed(pixel)) == (colour & 0xFF) && uint32_t(qGreen(pixel)) == (colour >> 8 & 0xFF) &&
           uint32_t(qBlue(pixel)) == (colour >> 16 & 0xFF);
}

} // namespace

void tst_deviceRatio::initTestCase()
{
    m_ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    QVERIFY2(m_ratio > 1, "run with QT_SCALE_FACTOR above 1");
}

void tst_deviceRatio::imageHoldsTheScreensPixels()
{
    RatioBoard board;
    QCOMPARE(board.probe.surface.size(), QSize(336, 336));
    QCOMPARE(board.image().devicePixelRatio(), m_ratio);
    const int edge = int(std::ceil(336 * m_ratio));
    QCOMPARE(board.image().size(), QSize(edge, edge));
    QCOMPARE(board.state.metrics.CellSize, int16_t(42));   // from the surface's own height
    QCOMPARE(board.state.metrics.PenWidth, int16_t(2));
    // The screen shows the image pixel for pixel.
    QImage shown = board.probe.surface.grab().toImage().convertToFormat(QImage::Format_RGB32);
    shown.setDevicePixelRatio(1);
    QImage held = board.image().copy(QRect(QPoint(0, 0), shown.size()));
    held.setDevicePixelRatio(1);
    QCOMPARE(shown, held);
}

// Drawn without smoothing, at any ratio: every pixel is one of the style's colours.
void tst_deviceRatio::drawnStyleUsesOnlyItsColours()
{
    const RatioBoard board;
    const Palette &palette = board.state.palette;
    const QImage &image = board.image();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const bool ours = isColour(pixel, palette.BackColor) || isColour(pixel, palette.GridColor) ||
                              isColour(pixel, palette.XColor) || isColour(pixel, palette.OColor) ||
                              isColour(pixel, palette.ObstacleColor);
            QVERIFY2(ours, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
        }
    }
}

// The X's line from (46, 4) down to (80, 38): in every row of screen pixels its left end lies
// one screen pixel further right than in the row above, where an enlarged drawing would step
// by the ratio every ratio rows.
void tst_deviceRatio::diagonalsStepOneScreenPixel()
{
    if (m_ratio != std::floor(m_ratio))
        QSKIP("a fractional ratio steps unevenly");
    const RatioBoard board;
    const QImage &image = board.image();
    const uint32_t ink = board.state.palette.XColor;
    const int top = int(10 * m_ratio);
    const int bottom = int(18 * m_ratio);   // above the other line, which crosses it lower down
    int previous = -1;
    for (int y = top; y <= bottom; ++y) {
        int left = -1;
        for (int x = int(42 * m_ratio); x < int(63 * m_ratio) && left < 0; ++x) {
            if (isColour(image.pixel(x, y), ink))
                left = x;
        }
        QVERIFY2(left >= 0, qPrintable(QStringLiteral("no ink in row %1").arg(y)));
        if (previous >= 0)
            QVERIFY2(left == previous + 1, qPrintable(QStringLiteral("row %1 starts at %2, the row above at %3")
                                                          .arg(y)
                                                          .arg(left)
                                                          .arg(previous)));
        previous = left;
    }
}

// The grid line at x = 42, 2 px wide, is a run of as many screen pixels as 2 px cover, in
// the grid's colour, with the background right beside it: no blurred edge.
void tst_deviceRatio::gridLinesAreWholeScreenPixels()
{
    const RatioBoard board;
    const QImage &image = board.image();
    const Palette &palette = board.state.palette;
    const int y = int(100 * m_ratio);   // along the first column's free squares
    int first = int(42 * m_ratio);
    int last = first;
    QVERIFY(isColour(image.pixel(first, y), palette.GridColor));
    while (isColour(image.pixel(first - 1, y), palette.GridColor))
        --first;
    while (isColour(image.pixel(last + 1, y), palette.GridColor))
        ++last;
    const int width = last - first + 1;
    QVERIFY2(width == int(std::floor(2 * m_ratio)) || width == int(std::ceil(2 * m_ratio)),
             qPrintable(QString::number(width)));
    QVERIFY(isColour(image.pixel(first - 1, y), palette.BackColor));
    QVERIFY(isColour(image.pixel(last + 1, y), palette.BackColor));
}

// A cell image of one-pixel stripes, stretched from its 140 columns straight onto the
// screen's, shows more of them, and more nearly where they lie, than the same image stretched
// onto the surface's 42 pixels and then enlarged.
void tst_deviceRatio::bitmapsAreStretchedToScreenPixels()
{
    TestStyles styles;
    TestStyleFolder style(styles.path(), QStringLiteral("Stripes"));
    style.putSolidStyle({Qt::darkCyan, Qt::white, Qt::white, Qt::white});
    QImage stripes(140, 140, QImage::Format_RGB32);
    for (int x = 0; x < 140; ++x)
        for (int y = 0; y < 140; ++y)
            stripes.setPixel(x, y, x % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    style.putImage(styleFiles::name(styleFiles::Cell), stripes);
    RatioBoard board(styles.path());
    board.state.settings.StyleName = QStringLiteral("Stripes");
    board.painter.AttachBoard(&board.probe.surface);
    board.painter.RedrawBoard();

    const QImage &image = board.image();
    const int y = int(100 * m_ratio);
    const double screenPixels = 42 * m_ratio;
    int straight = 0;
    int enlarged = 0;
    int compared = 0;
    for (int x = 1; x + 1 < int(screenPixels); ++x, ++compared) {
        straight += image.pixel(x, y) == stripes.pixel(int((x + 0.5) * 140 / screenPixels), 0);
        const int surfacePixel = int((x + 0.5) / m_ratio);
        enlarged += image.pixel(x, y) == stripes.pixel(int((surfacePixel + 0.5) * 140 / 42), 0);
    }
    QVERIFY2(straight > enlarged && straight >= 0.6 * compared,
             qPrintable(QStringLiteral("%1 and %2 of %3").arg(straight).arg(enlarged).arg(compared)));
}

void tst_deviceRatio::clicksFindTheSameSquares()
{
    RatioBoard board;
    QList<QPoint> chosen;
    connect(&board.probe.surface, &BoardSurface::squareChosen, this,
            [&chosen](int16_t column, int16_t row) { chosen << QPoint(column, row); });
    QTest::mouseClick(&board.probe.surface, Qt::LeftButton, {}, QPoint(130, 50));
    QCOMPARE(chosen, QList<QPoint>{QPoint(3, 1)});
}

QTEST_MAIN(tst_deviceRatio)
#include "tst_deviceRatio.moc"
