// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "boardText.h"
#include "surfaceProbe.h"
#include "view/boardPainter.h"

#include <QCoreApplication>
#include <QList>
#include <QPoint>
#include <QTest>

// The drawn style's pixels, the metrics, the winning line and what a repaint may read.
class tst_boardPainter : public QObject {
    Q_OBJECT
private slots:
    void metricsFromHeight_data();
    void metricsFromHeight();
    void cellContent_data();
    void cellContent();
    void oneByOneBoardHasFourGridLines();
    void winningLineIsFramedThenRefreshed_data();
    void winningLineIsFramedThenRefreshed();
    void laterFrameLiesOnTop();
    void frameIsClosedAtEveryCorner_data();
    void frameIsClosedAtEveryCorner();
    void unknownOwnerShowsEmptyCell();
    void repaintWhileSettingUpLeavesPicture();
    void unboundRedrawDoesNothing();
    void drawingReachesScreenAfterEvent();
};

namespace {

const QStringList emptyEight = emptyBoard();

// A board in the drawn style on a shown picture, 336 px high unless said otherwise.
struct Picture {
    // Declared first because members are built in this order and both the probe and the painter
    // are constructed from the state. It is also destroyed last, after both of them.
    State state = drawnStyleState();
    SurfaceProbe probe;
    BoardPainter painter{state, QString()};

    explicit Picture(int width = 336, int height = 336)
        : probe(state, width, height)
    {
        // A painter without a surface leaves even the metrics alone, so this has to come before
        // the first RedrawBoard.
        painter.AttachBoard(&probe.surface);
    }

    // Sets the board up and paints it; true when an 8 x 8 board has cells of 42 px and pens
    // 2 px wide, as it does on 336 px.
    bool paint(const QStringList &rows)
    {
        // The board must have its new size before the repaint, which works out the metrics from
        // it: 336 px over 8 rows gives 42. Tests with fixed pixel positions check the result
        // first, since other metrics would shift every point they probe.
        setBoard(state, rows);
        painter.RedrawBoard();
        return state.metrics.CellSize == 42 && state.metrics.PenWidth == 2;
    }
};

// The 35 pixels of a diagonal from (x, y), going right and down (dy 1) or up (dy -1).
QList<QPoint> diagonal(int x, int y, int dy)
{
    QList<QPoint> points;
    // Both ends are included: from (46, 4) going down, k = 34 gives (80, 38).
    for (int k = 0; k <= 34; ++k)
        points << QPoint(x + k, y + k * dy);
    return points;
}

} // namespace

void tst_boardPainter::metricsFromHeight_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("cellSize");
    QTest::addColumn<int>("penWidth");
    // Halves go to the even neighbour, for cells and pens alike: a pen of 2.5 becomes 2, while 1.5
    // also becomes 2 and 3.5 becomes 4. The pen figures fit one pixel plus a 32nd of the cell, as
    // in 48 / 32 + 1 = 2.5.
    QTest::newRow("381 px: 47.625 rounds to 48, pen 2.5 to 2") << 381 << 48 << 2;
    QTest::newRow("340 px: 42.5 goes to the even 42") << 340 << 42 << 2;
    QTest::newRow("348 px: 43.5 goes to the even 44") << 348 << 44 << 2;
    QTest::newRow("128 px: cell 16, pen 1.5 goes to 2") << 128 << 16 << 2;
    QTest::newRow("120 px: cell 15, pen 1") << 120 << 15 << 1;
    QTest::newRow("640 px: cell 80, pen 3.5 goes to 4") << 640 << 80 << 4;
}

void tst_boardPainter::metricsFromHeight()
{
    QFETCH(int, height);
    QFETCH(int, cellSize);
    QFETCH(int, penWidth);
    // The width stays at 400 even for 640 px of height, where eight cells of 80 px do not fit
    // across: the height alone sets the cell size.
    Picture picture(400, height);
    setBoard(picture.state, emptyEight);
    picture.painter.RedrawBoard();
    QCOMPARE(picture.state.metrics.CellSize, cellSize);
    QCOMPARE(picture.state.metrics.PenWidth, penWidth);
    // The last grid line lies at 8 cells, below the picture when the cells were rounded up.
    const int last = 8 * cellSize;
    // At 340 px the line at 336 is inside and gets checked; at 381 px it would be at 384. At 128
    // px it falls on 128, one past the last pixel row, so equality is left out too.
    if (last < height)
        QCOMPARE(picture.probe.colourAt(20, last), picture.state.palette.GridColor);
}

void tst_boardPainter::cellContent_data()
{
    QTest::addColumn<QString>("mark");
    QTest::addColumn<bool>("framed");
    QTest::addColumn<QString>("colourName");
    QTest::addColumn<QList<QPoint>>("coloured");
    QTest::addColumn<QList<QPoint>>("background");

    // Just inside the grid lines, whose 2 px pens cover the two pixels before each edge.
    const QList<QPoint> cellCorners = {{43, 1}, {82, 1}, {43, 40}, {82, 40}};
    // The cell in column 1 runs from x = 42 to 84. Marks keep two pen widths, 4 px, from its
    // edges, which gives 46 and 80 across, and 4 and 38 down in row 0.
    QTest::newRow("X: two diagonals (46,4)-(80,38) and (46,38)-(80,4)")
        << "X" << false << "XColor" << diagonal(46, 4, 1) + diagonal(46, 38, -1)
        << cellCorners + QList<QPoint>{{63, 8}, {63, 34}, {50, 21}};
    QTest::newRow("O: circle about (63,21) of radius 17")
        << "O" << false << "OColor" << QList<QPoint>{{63, 4}, {63, 38}, {46, 21}, {80, 21}}
        << cellCorners + QList<QPoint>{{63, 21}, {63, 9}, {51, 21}, {63, 1}};
    QTest::newRow("obstacle: filled box (46,4)-(80,38)")
        << "#" << false << "ObstacleColor" << QList<QPoint>{{46, 4}, {80, 4}, {46, 38}, {80, 38}, {63, 21}}
        << cellCorners + QList<QPoint>{{45, 21}, {81, 21}, {63, 3}, {63, 39}};
    // The frame keeps only one pen width from the edges: 42 + 2 = 44 and 84 - 2 = 82. Its 2 px
    // stroke also covers the pixels just inside the grid lines, so cellCorners cannot serve as
    // background here.
    QTest::newRow("highlight: frame (44,2)-(82,40)")
        << "." << true << "HighlightColor" << QList<QPoint>{{44, 21}, {82, 21}, {63, 2}, {63, 40}, {44, 2}, {82, 40}}
        << QList<QPoint>{{63, 21}, {48, 21}, {78, 21}, {63, 6}, {63, 36}};
}

void tst_boardPainter::cellContent()
{
    QFETCH(QString, mark);
    QFETCH(bool, framed);
    QFETCH(QString, colourName);
    QFETCH(QList<QPoint>, coloured);
    QFETCH(QList<QPoint>, background);
    Picture picture;
    const Palette &palette = picture.state.palette;
    // The data rows name a colour instead of holding its value, because the palette belongs to a
    // Picture that is made only when the test runs.
    const QMap<QString, uint32_t> colours = {{"XColor", palette.XColor},
                                             {"OColor", palette.OColor},
                                             {"ObstacleColor", palette.ObstacleColor},
                                             {"HighlightColor", palette.HighlightColor}};

    QStringList rows = emptyEight;
    // Eight characters in all, with the mark in column 1, so that the cell has a neighbour on both
    // sides.
    rows[0] = QStringLiteral(".") + mark + QStringLiteral("......");
    QVERIFY(picture.paint(rows));
    if (framed)
        picture.painter.HighlightCell(1, 0, palette.HighlightColor);
    for (const QPoint &point : coloured)
        QVERIFY2(picture.probe.colourAt(point.x(), point.y()) == colours[colourName],
                 qPrintable(QStringLiteral("(%1, %2)").arg(point.x()).arg(point.y())));
    for (const QPoint &point : background)
        QVERIFY2(picture.probe.colourAt(point.x(), point.y()) == palette.BackColor,
                 qPrintable(QStringLiteral("(%1, %2)").arg(point.x()).arg(point.y())));
}

void tst_boardPainter::oneByOneBoardHasFourGridLines()
{
    // Twice as wide as high: the single cell takes the left 100 px and the right half must stay
    // background.
    Picture picture(200, 100);
    setBoard(picture.state, {"."});
    picture.painter.RedrawBoard();
    const uint32_t grid = picture.state.palette.GridColor;
    const uint32_t back = picture.state.palette.BackColor;
    QCOMPARE(picture.state.metrics.CellSize, 100);
    QCOMPARE(picture.probe.colourAt(0, 50), grid);
    QCOMPARE(picture.probe.colourAt(99, 50), grid);   // the line at 100 straddles the picture's edge
    QCOMPARE(picture.probe.colourAt(50, 0), grid);
    QCOMPARE(picture.probe.colourAt(50, 99), grid);
    for (const int coordinate : {10, 25, 50, 75, 90})
        QCOMPARE(picture.probe.colourAt(coordinate, coordinate), back);
    QCOMPARE(picture.probe.colourAt(150, 50), back);   // no second column
}

void tst_boardPainter::winningLineIsFramedThenRefreshed_data()
{
    QTest::addColumn<int>("cellsToWin");
    QTest::addColumn<QString>("framed");
    // Stepping by (1, -1) gives (2,5), (3,4), (4,3) and (5,2); text rows run from the top, so the
    // first cell is in the sixth row.
    QTest::newRow("four cells up and to the right from (2,5)") << 4
        << "........\n........\n.....F..\n....F...\n...F....\n..F.....\n........\n........\n";
    QTest::newRow("no cell when CellsToWin is below 1") << 0
        << "........\n........\n........\n........\n........\n........\n........\n........\n";
}

void tst_boardPainter::winningLineIsFramedThenRefreshed()
{
    QFETCH(int, cellsToWin);
    QFETCH(QString, framed);
    Picture picture;
    QVERIFY(picture.paint(emptyEight));
    // Delivers the paint events still pending from showing and painting the board, so that the
    // count taken below grows only through HighlightLine.
    QCoreApplication::processEvents();
    // Changed after the repaint: HighlightLine has to take the number of cells from the settings
    // at the time of the call.
    picture.state.settings.CellsToWin = int16_t(cellsToWin);
    const int paintsBefore = picture.probe.paints;

    picture.painter.HighlightLine(WinningLine{1, -1, true, 2, 5});

    // One paint for the whole line, not one for each cell, and one even when no cell is framed.
    QCOMPARE(picture.probe.paints, paintsBefore + 1);   // refreshed at once, without the event loop
    QString seen;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // One sample a cell, on the left side of its frame at half height: for column 1, row 0
            // that is (44, 21), clear of the grid line at 42.
            const bool frame = picture.probe.colourAt(x * 42 + 2, y * 42 + 21) == picture.state.palette.HighlightColor;
            seen += QLatin1Char(frame ? 'F' : '.');
        }
        seen += QLatin1Char('\n');
    }
    QCOMPARE(seen, framed);
}

void tst_boardPainter::laterFrameLiesOnTop()
{
    Picture picture;
    QVERIFY(picture.paint(emptyEight));
    const uint32_t white = rgbColor(255, 255, 255);
    picture.painter.HighlightCell(1, 0, picture.state.palette.HighlightColor);
    picture.painter.HighlightCell(1, 0, white);
    // One point on the left side and one on the bottom side.
    QCOMPARE(picture.probe.colourAt(44, 21), white);
    QCOMPARE(picture.probe.colourAt(63, 40), white);
}

void tst_boardPainter::frameIsClosedAtEveryCorner_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("penWidth");
    // The heights give cells of 15, 42, 64 and 80 px. Odd and even pens both matter, as an even
    // one cannot lie evenly about its line.
    QTest::newRow("pen 1") << 120 << 1;
    QTest::newRow("pen 2") << 336 << 2;
    QTest::newRow("pen 3") << 512 << 3;
    QTest::newRow("pen 4") << 640 << 4;
}

// Each side of a box is its own stroke, two of them drawn back to the start corner.
void tst_boardPainter::frameIsClosedAtEveryCorner()
{
    QFETCH(int, height);
    QFETCH(int, penWidth);
    Picture picture(height, height);
    setBoard(picture.state, emptyEight);
    picture.painter.RedrawBoard();
    QCOMPARE(picture.state.metrics.PenWidth, penWidth);
    picture.painter.HighlightCell(1, 1, picture.state.palette.HighlightColor);

    const int c = picture.state.metrics.CellSize;
    // With a pen of 4 and cells of 80 px, the stroke along 84 covers 82 to 85, so near is 82; the
    // one along 156 covers 154 to 157, so far is 157. With a pen of 2 and 42 px they are 43 and
    // 82.
    const int near = c + penWidth - penWidth / 2;                       // outer edge, top and left
    const int far = 2 * c - penWidth + (penWidth - 1 - penWidth / 2);   // outer edge, bottom and right
    // Walks all four outer sides at once. Both ends are included, so each corner pixel is probed,
    // where a stroke that stops short would leave a gap.
    for (int k = near; k <= far; ++k) {
        for (const QPoint point : {QPoint(k, near), QPoint(k, far), QPoint(near, k), QPoint(far, k)})
            QVERIFY2(picture.probe.colourAt(point.x(), point.y()) == picture.state.palette.HighlightColor,
                     qPrintable(QStringLiteral("(%1, %2)").arg(point.x()).arg(point.y())));
    }
}

void tst_boardPainter::unknownOwnerShowsEmptyCell()
{
    Picture picture;
    QVERIFY(picture.paint(emptyEight));
    // A deep copy, so the drawing below cannot alter the picture it is compared with.
    const QImage empty = picture.probe.surface.image().copy();
    // Occupied, but by an owner that is neither X (0), O (1) nor the obstacle.
    picture.state.field.Board(1, 0) = BoardCell{true, 7};
    picture.painter.DrawCell(1, 0);
    QCOMPARE(picture.probe.surface.image(), empty);
}

void tst_boardPainter::repaintWhileSettingUpLeavesPicture()
{
    Picture picture;
    QVERIFY(picture.paint({"X.......", ".O......", "........", "........", "........", "........", "........", "........"}));
    const QImage before = picture.probe.surface.image().copy();
    picture.state.settings.BoardWidth = 48;   // the dialog has accepted a size the old board lacks
    picture.state.settings.BoardHeight = 48;
    picture.state.field.Board = BoardArray();   // let go with the old settings
    picture.painter.RedrawBoard();   // would clear the picture to a grid of 48 x 48 empty squares
    QCOMPARE(picture.probe.surface.image(), before);
    QCOMPARE(picture.state.metrics.CellSize, 42);
}

void tst_boardPainter::unboundRedrawDoesNothing()
{
    State state;
    BoardPainter painter(state, QString());
    // The board itself is ready, so the missing surface is the only thing that can hold the
    // repaint back.
    setBoard(state, emptyEight);
    painter.RedrawBoard();
    QCOMPARE(state.metrics.CellSize, 128);   // the value at start, not recomputed
}

void tst_boardPainter::drawingReachesScreenAfterEvent()
{
    Picture picture;
    QVERIFY(picture.paint(emptyEight));
    QCoreApplication::processEvents();
    const int paintsBefore = picture.probe.paints;
    picture.state.field.Board(3, 3) = BoardCell{true, 0};
    picture.painter.DrawCell(3, 3);
    QCOMPARE(picture.probe.paints, paintsBefore);   // scheduled, not painted inside the event
    // Runs the event loop until the scheduled paint arrives or the wait times out. More than one
    // paint is accepted, as the number is not what matters here.
    QTRY_VERIFY(picture.probe.paints > paintsBefore);
}

QTEST_MAIN(tst_boardPainter)
#include "tst_boardPainter.moc"
