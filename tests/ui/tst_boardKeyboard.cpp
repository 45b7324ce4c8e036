// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "mainWindowTable.h"
#include "view/boardAccessible.h"
#include "view/boardPainter.h"
#include "view/boardSurface.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRegion>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

using Keys = QList<int>;
using Squares = QList<QPoint>;

// A running game as startPlaying sets it up, its status shown, nothing recorded yet.
void startAfresh(MainWindowTable &table, int16_t cellsToWin)
{
    startPlaying(table.state, cellsToWin);
    table.window.UpdateStatus();
    table.host.take();
}

// What the program does and shows after a game played one way: every call the core made
// (log lines, sounds, drawing, message boxes), the board and the status.
QStringList outcome(MainWindowTable &table)
{
    const frmMain &window = table.window;
    return table.host.take() << boardText(table.state) << window.lblCurrentPlayer->text()
                             << window.lblCurrentTurn->text();
}

// Shows the window, active, over a running game; true once it is.
bool showPlaying(MainWindowTable &table)
{
    startPlaying(table.state);
    table.window.show();
    return QTest::qWaitForWindowActive(&table.window);
}

// Shows the window and reaches the board with Tab from the message line, as a keyboard
// player does; true once the board has the focus.
bool showAndTabToTheBoard(frmMain &window)
{
    window.show();
    if (!QTest::qWaitForWindowActive(&window))
        return false;
    window.txtCommand->setFocus();
    if (!QTest::qWaitFor([&window] { return window.txtCommand->hasFocus(); }))
        return false;
    QTest::keyClick(window.txtCommand, Qt::Key_Tab);
    return QTest::qWaitFor([&window] { return window.picBoard->hasFocus(); });
}

// The board drawn with a pattern of its own, so any pixel the cursor touches would show.
void paintPattern(BoardSurface &surface)
{
    QImage &image = surface.image();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x ^ y) % 256));
    }
    surface.update();
}

QImage onScreen(BoardSurface &surface)
{
    return surface.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage visiblePart(const BoardSurface &surface)
{
    return surface.image().copy(surface.rect());
}

// The squares within the rectangle's reach, grown by a margin on every side.
QRect grown(QRect area, int margin)
{
    return area.adjusted(-margin, -margin, margin, margin);
}

// Whether the two pictures differ only in pixels of the region.
bool differOnlyWithin(const QImage &one, const QImage &other, const QRegion &region)
{
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            if (one.pixel(x, y) != other.pixel(x, y) && !region.contains(QPoint(x, y)))
                return false;
        }
    }
    return true;
}

QRect squareRect(QPoint square, int size)
{
    return QRect(square * size, QSize(size, size));
}

double linearChannel(int value)
{
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// WCAG's contrast ratio of two colours, from their relative luminances.
double contrastRatio(QRgb one, QRgb other)
{
    const auto luminance = [](QRgb pixel) {
        return 0.2126 * linearChannel(qRed(pixel)) + 0.7152 * linearChannel(qGreen(pixel)) +
               0.0722 * linearChannel(qBlue(pixel));
    };
    const double a = luminance(one) + 0.05;
    const double b = luminance(other) + 0.05;
    return std::max(a, b) / std::min(a, b);
}

// A shown 3 x 3 board of squares of the given size in a style, painted by the game's painter
// from the bundled styles, its window of its own.
struct StyledBoard {
    State state;
    BoardSurface surface{state};
    BoardPainter painter{state, QStringLiteral(KRELLUM_STYLES_DIR)};

    StyledBoard(const QString &style, int size)
    {
        state.settings.StyleName = style;
        surface.resize(3 * size, 3 * size);
        painter.AttachBoard(&surface);
        surface.show();
    }

    // Sets the board up, paints it and gives back the picture as painted.
    QImage paint(const QStringList &rows)
    {
        setBoard(state, rows);
        painter.RedrawBoard();
        return visiblePart(surface);
    }

    // Clicks the middle square and shows the cursor there with a key, as a player would;
    // true once it shows.
    bool showCursorInTheMiddle()
    {
        if (!QTest::qWaitForWindowExposed(&surface))
            return false;
        surface.activateWindow();
        if (!QTest::qWaitForWindowActive(&surface))
            return false;
        const int size = state.metrics.CellSize;
        QTest::mouseClick(&surface, Qt::LeftButton, {}, QPoint(size + size / 2, size + size / 2));
        QTest::keyClick(&surface, Qt::Key_Up);   // shows the cursor on the square clicked
        return surface.cursorSquare() == QPoint(1, 1) && surface.cursorShown();
    }
};

QAccessibleInterface *focusedCell(BoardSurface &surface)
{
    QAccessibleInterface *cell = QAccessible::queryAccessibleInterface(&surface)->focusChild();
    return cell && cell->state().focused ? cell : nullptr;
}

} // namespace

class tst_boardKeyboard : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { boardAccessible::install(); }
    void cleanup();

    void keysPlayAsClicksWould_data();
    void keysPlayAsClicksWould();
    void tabGoesRoundTheWindow();
    void cursorIsDrawnOverThePicture();
    void cursorShowsOnlyForTheKeyboard();
    void keyboardTakesOverWhereTheMousePlayed_data();
    void keyboardTakesOverWhereTheMousePlayed();
    void cursorLeavesTheMarksVisible_data();
    void cursorLeavesTheMarksVisible();
    void cursorStandsOutFromItsGround_data();
    void cursorStandsOutFromItsGround();
    void clickWithoutAGameChangesNoPixel();
    void cursorLeavesTheGamesFramesVisible();
    void accessibleFocusFollowsTheCursor();
};

void tst_boardKeyboard::cleanup()
{
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void tst_boardKeyboard::keysPlayAsClicksWould_data()
{
    QTest::addColumn<int>("cellsToWin");
    QTest::addColumn<Keys>("keys");
    QTest::addColumn<Squares>("clicks");   // the squares a mouse would click for the same game

    const int left = Qt::Key_Left, right = Qt::Key_Right, up = Qt::Key_Up, down = Qt::Key_Down;
    const int space = Qt::Key_Space, enter = Qt::Key_Return;
    QTest::newRow("space on the first square") << 4 << Keys{space} << Squares{{0, 0}};
    QTest::newRow("enter after moving") << 4 << Keys{right, down, down, enter} << Squares{{1, 2}};
    QTest::newRow("keypad enter") << 4 << Keys{down, Qt::Key_Enter} << Squares{{0, 1}};
    QTest::newRow("left and up stop at the edge") << 4 << Keys{left, up, space} << Squares{{0, 0}};
    QTest::newRow("right stops at the last column")
        << 4 << Keys{right, right, right, right, right, right, right, right, right, space} << Squares{{7, 0}};
    QTest::newRow("down stops at the last row")
        << 4 << Keys{down, down, down, down, down, down, down, down, down, enter} << Squares{{0, 7}};
    QTest::newRow("obstacle refused") << 4 << Keys{right, right, space} << Squares{{2, 0}};
    QTest::newRow("taken square refused") << 4 << Keys{space, space} << Squares{{0, 0}, {0, 0}};
    QTest::newRow("turns pass") << 4 << Keys{space, right, space, right, right, space}
                                << Squares{{0, 0}, {1, 0}, {3, 0}};
    QTest::newRow("refused after a win") << 2 << Keys{space, down, space, up, right, space, down, down, space}
                                         << Squares{{0, 0}, {0, 1}, {1, 0}, {1, 2}};
}

void tst_boardKeyboard::keysPlayAsClicksWould()
{
    QFETCH(int, cellsToWin);
    QFETCH(Keys, keys);
    QFETCH(Squares, clicks);
    MainWindowTable table;
    BoardSurface *board = table.window.picBoard;

    // The keys first: a click moves the cursor to its square.
    startAfresh(table, int16_t(cellsToWin));
    QTest::keyClick(board, Qt::Key_Up);   // the first key shows the cursor where it is
    for (int key : keys)
        QTest::keyClick(board, Qt::Key(key));
    const QStringList byKeys = outcome(table);

    startAfresh(table, int16_t(cellsToWin));
    for (QPoint square : clicks)
        releaseMouseOn(board, QPointF(square * 40 + QPoint(20, 20)));

    QCOMPARE(outcome(table), byKeys);
}

void tst_boardKeyboard::tabGoesRoundTheWindow()
{
    MainWindowTable table;
    QVERIFY(showPlaying(table));
    table.window.txtCommand->setFocus();
    QTRY_VERIFY(table.window.txtCommand->hasFocus());

    QStringList visited;
    for (int step = 0; step < 4; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }

    QCOMPARE(visited, (QStringList{QStringLiteral("picBoard"), QStringLiteral("chkDebugRow"),
                                   QStringLiteral("rtfLog"), QStringLiteral("txtCommand")}));
}

void tst_boardKeyboard::cursorIsDrawnOverThePicture()
{
    MainWindowTable table;
    frmMain &window = table.window;
    QVERIFY(showPlaying(table));
    BoardSurface &board = *window.picBoard;
    paintPattern(board);
    const QImage picture = visiblePart(board);
    QCOMPARE(onScreen(board), picture);

    QVERIFY(showAndTabToTheBoard(window));
    QTest::keyClick(&board, Qt::Key_Right);
    QTest::keyClick(&board, Qt::Key_Down);

    const QImage focused = onScreen(board);
    const Metrics metrics = table.state.metrics;   // as the window's layout left it
    const QRect cursorCell = squareRect(QPoint(1, 1), metrics.CellSize);
    QVERIFY(focused.copy(cursorCell) != picture.copy(cursorCell));
    // Along the square's edges only, never more than a pen width beyond them.
    QVERIFY(differOnlyWithin(focused, picture, QRegion(grown(cursorCell, metrics.PenWidth))
                                                   - grown(cursorCell, -metrics.PenWidth)));
    QCOMPARE(visiblePart(board), picture);   // the persistent image never holds the cursor

    window.txtCommand->setFocus();
    QTRY_VERIFY(!board.hasFocus());
    QCOMPARE(onScreen(board), picture);
}

void tst_boardKeyboard::accessibleFocusFollowsTheCursor()
{
    MainWindowTable table;
    frmMain &window = table.window;
    BoardSurface &surface = *window.picBoard;
    QVERIFY(showPlaying(table));
    QVERIFY(!focusedCell(surface));

    QVERIFY(showAndTabToTheBoard(window));
    QCOMPARE(focusedCell(surface)->text(QAccessible::Name), QStringLiteral("column 0, row 0: empty"));
    QTest::keyClick(&surface, Qt::Key_Right);
    QTest::keyClick(&surface, Qt::Key_Right);
    QTest::keyClick(&surface, Qt::Key_Space);

    QCOMPARE(focusedCell(surface)->text(QAccessible::Name), QStringLiteral("column 2, row 0: obstacle"));
    QAccessibleInterface *board = QAccessible::queryAccessibleInterface(&surface);
    QStringList focused;
    for (int index = 0; index < board->childCount(); ++index) {
        if (board->child(index)->state().focused)
            focused << board->child(index)->text(QAccessible::Name);
    }
    QCOMPARE(focused, QStringList{QStringLiteral("column 2, row 0: obstacle")});

    window.txtCommand->setFocus();
    QTRY_VERIFY(!surface.hasFocus());
    QVERIFY(!focusedCell(surface));
}

// Keyboard play shows the cursor; a click takes it away, and leaves the screen showing the
// picture as the game drew it.
void tst_boardKeyboard::cursorShowsOnlyForTheKeyboard()
{
    MainWindowTable table;
    frmMain &window = table.window;
    QVERIFY(showPlaying(table));
    BoardSurface &board = *window.picBoard;
    paintPattern(board);

    QTest::mouseClick(&board, Qt::LeftButton, {}, QPoint(2, 2));
    QVERIFY(board.hasFocus());
    QCOMPARE(onScreen(board), visiblePart(board));   // no cursor after a click

    QTest::keyClick(&board, Qt::Key_Down);
    QVERIFY(board.cursorShown());
    QCOMPARE(board.cursorSquare(), QPoint(0, 0));   // shown where it was, not moved yet
    QVERIFY(onScreen(board) != visiblePart(board));

    QTest::mouseClick(&board, Qt::LeftButton, {}, QPoint(300, 300));
    QVERIFY(!board.cursorShown());
    QCOMPARE(onScreen(board), visiblePart(board));

    window.txtCommand->setFocus();
    QTest::keyClick(window.txtCommand, Qt::Key_Tab);
    QTRY_VERIFY(board.hasFocus());
    QVERIFY(board.cursorShown());   // reached with Tab
}

void tst_boardKeyboard::keyboardTakesOverWhereTheMousePlayed_data()
{
    QTest::addColumn<QPoint>("clicked");
    QTest::addColumn<Keys>("keys");
    QTest::addColumn<QStringList>("board");

    const QStringList start = withMark(emptyBoard(), 2, 0, u'#');
    QTest::newRow("a mark placed") << QPoint(5, 3) << Keys{Qt::Key_Right, Qt::Key_Right, Qt::Key_Space}
                                   << withMark(withMark(start, 5, 3, u'X'), 6, 3, u'O');
    QTest::newRow("a click refused") << QPoint(2, 0) << Keys{Qt::Key_Down, Qt::Key_Down, Qt::Key_Space}
                                     << withMark(start, 2, 1, u'X');
    QTest::newRow("the last square") << QPoint(7, 7) << Keys{Qt::Key_Up, Qt::Key_Up, Qt::Key_Return}
                                     << withMark(withMark(start, 7, 7, u'X'), 7, 6, u'O');
}

// A click takes the cursor to its square, unseen; the first key shows it there and the next
// moves it on from there.
void tst_boardKeyboard::keyboardTakesOverWhereTheMousePlayed()
{
    QFETCH(QPoint, clicked);
    QFETCH(Keys, keys);
    QFETCH(QStringList, board);
    MainWindowTable table;
    frmMain &window = table.window;
    startPlaying(table.state);
    QVERIFY(showAndTabToTheBoard(window));
    BoardSurface &surface = *window.picBoard;
    QTest::keyClick(&surface, Qt::Key_Right);   // the cursor shown, and moved to (1, 0)
    paintPattern(surface);
    const int size = table.state.metrics.CellSize;

    QTest::mouseClick(&surface, Qt::LeftButton, {}, clicked * size + QPoint(size / 2, size / 2));
    QCOMPARE(surface.cursorSquare(), clicked);
    QVERIFY(!surface.cursorShown());
    QCOMPARE(onScreen(surface), visiblePart(surface));

    QTest::keyClick(&surface, Qt::Key(keys.first()));
    QCOMPARE(surface.cursorSquare(), clicked);
    QVERIFY(surface.cursorShown());
    for (int key : keys.sliced(1))
        QTest::keyClick(&surface, Qt::Key(key));
    QCOMPARE(boardText(table.state), board.join(u'\n') + u'\n');
}

// The squares of a bundled style, or of Default, that the cursor is tried on.
void addStyledSquares(std::initializer_list<char> contents)
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QChar>("mark");
    QTest::addColumn<int>("size");
    for (const char *style : {"Default", "Walnut", "Neon", "Contrast"})
        for (const char mark : contents)
            for (const int size : {7, 14, 43, 80})
                QTest::addRow("%s %c %d px", style, mark, size) << QString::fromLatin1(style) << QChar::fromLatin1(mark) << size;
}

void tst_boardKeyboard::cursorLeavesTheMarksVisible_data()
{
    addStyledSquares({'X', 'O', '#'});
}

// Over a square and among neighbours that all hold the same mark, the cursor changes not one
// pixel in which a mark differs from an empty square, and still shows.
void tst_boardKeyboard::cursorLeavesTheMarksVisible()
{
    QFETCH(QString, style);
    QFETCH(QChar, mark);
    QFETCH(int, size);
    StyledBoard board(style, size);
    const QImage empty = board.paint(QStringList(3, QString(3, u'.')));
    const QImage marked = board.paint(QStringList(3, QString(3, mark)));
    QCOMPARE(board.state.metrics.CellSize, size);

    QVERIFY(board.showCursorInTheMiddle());
    const QImage shown = onScreen(board.surface);

    QVERIFY(shown != marked);
    int markPixels = 0;
    for (int y = 0; y < marked.height(); ++y) {
        for (int x = 0; x < marked.width(); ++x) {
            if (marked.pixel(x, y) == empty.pixel(x, y))
                continue;
            ++markPixels;
            QVERIFY2(shown.pixel(x, y) == marked.pixel(x, y), qPrintable(QStringLiteral("at (%1, %2)").arg(x).arg(y)));
        }
    }
    QVERIFY(markPixels > 0);
}

void tst_boardKeyboard::cursorStandsOutFromItsGround_data()
{
    addStyledSquares({'.', 'X', 'O', '#'});
}

// WCAG asks 3:1 of what one needs to see: the cursor, a frame a pen width either side of the
// square's edges, differs by that much from the pixels beside it, outside and inside, all
// the way round, and from the picture it covers, in every style, on every square size a
// player meets.
void tst_boardKeyboard::cursorStandsOutFromItsGround()
{
    QFETCH(QString, style);
    QFETCH(QChar, mark);
    QFETCH(int, size);
    StyledBoard board(style, size);
    const QImage unfocused = board.paint(QStringList(3, QString(3, mark)));
    QVERIFY(board.showCursorInTheMiddle());
    const QImage shown = onScreen(board.surface);

    const int band = board.state.metrics.PenWidth;
    const QRect cell = squareRect(QPoint(1, 1), size);
    const QRect outerEdge = grown(cell, band);
    const QRect innerEdge = grown(cell, -band);
    int changed = 0;
    const auto onTheEdge = [](QRect edge, QPoint point) {
        return edge.contains(point) && (point.x() == edge.left() || point.x() == edge.right() ||
                                        point.y() == edge.top() || point.y() == edge.bottom());
    };
    for (int y = outerEdge.top(); y <= outerEdge.bottom(); ++y) {
        for (int x = outerEdge.left(); x <= outerEdge.right(); ++x) {
            const QPoint point(x, y);
            if (innerEdge.contains(point))
                continue;
            // The cursor's pixel against its neighbours across its outer and its inner edge.
            for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                const QPoint beside = point + step;
                const bool acrossOuter = onTheEdge(outerEdge, point) && !outerEdge.contains(beside);
                const bool acrossInner = onTheEdge(grown(innerEdge, 1), point) && innerEdge.contains(beside);
                if (!acrossOuter && !acrossInner)
                    continue;
                const double ratio = contrastRatio(shown.pixel(point), shown.pixel(beside));
                const QString where =
                    QStringLiteral("(%1, %2) against (%3, %4)").arg(x).arg(y).arg(beside.x()).arg(beside.y());
                QVERIFY2(ratio >= 3, qPrintable(where + QStringLiteral(": %1:1").arg(ratio, 0, 'f', 2)));
            }
            changed += contrastRatio(shown.pixel(point), unfocused.pixel(point)) >= 3;
        }
    }
    // And it changes by 3:1 at least as many of the pixels it covers as a line 1 px wide round
    // the square holds: it does not vanish into a line of the picture it lies on.
    const int onePixelFrame = 4 * (size - 1);
    QVERIFY2(changed >= onePixelFrame, qPrintable(QStringLiteral("%1 pixels changed").arg(changed)));
}

void tst_boardKeyboard::clickWithoutAGameChangesNoPixel()
{
    MainWindowTable table;
    frmMain &window = table.window;
    QVERIFY(showPlaying(table));
    table.state.game.GameActive = false;   // the game was won
    BoardSurface &board = *window.picBoard;
    paintPattern(board);
    const QImage before = onScreen(board);

    QTest::mouseClick(&board, Qt::LeftButton, {}, QPoint(60, 60));

    QCOMPARE(onScreen(board), before);
    QCOMPARE(table.host.callsStartingWith(QStringLiteral("sound ")), QStringList{soundCall(styleFiles::No)});
}

// On a square the game has framed, the cursor does not show; elsewhere it does, and on no
// square does it change a pixel of the game's frames.
void tst_boardKeyboard::cursorLeavesTheGamesFramesVisible()
{
    MainWindowTable table;
    frmMain &window = table.window;
    QVERIFY(showPlaying(table));
    table.state.settings.StyleName = QStringLiteral("Default");
    BoardPainter painter(table.state, QString());
    BoardSurface &board = *window.picBoard;
    painter.AttachBoard(&board);
    painter.RedrawBoard();
    const int size = table.state.metrics.CellSize;
    for (const QPoint cell : {QPoint(0, 0), QPoint(1, 0), QPoint(1, 1)})
        painter.HighlightCell(int16_t(cell.x()), int16_t(cell.y()), table.state.palette.HighlightColor);
    const QImage framed = visiblePart(board);
    QVERIFY(showAndTabToTheBoard(window));

    QCOMPARE(onScreen(board), framed);   // the cursor's square (0, 0) is framed
    QTest::keyClick(&board, Qt::Key_Right);
    QCOMPARE(onScreen(board), framed);
    QTest::keyClick(&board, Qt::Key_Right);   // to (2, 0), the obstacle, not framed, beside (1, 0)
    const QImage shown = onScreen(board);
    const QRect cursorCell = squareRect(QPoint(2, 0), size);
    QVERIFY(shown.copy(cursorCell) != framed.copy(cursorCell));
    const QRegion unframedNeighbourhood =
        QRegion(grown(cursorCell, table.state.metrics.PenWidth)) - squareRect(QPoint(1, 0), size);
    QVERIFY(differOnlyWithin(shown, framed, unframedNeighbourhood));

    painter.DrawCell(2, 0);   // drawn afresh, the square carries no frame
    painter.HighlightCell(2, 0, table.state.palette.HighlightColor);
    QCOMPARE(onScreen(board), visiblePart(board));
}

QTEST_MAIN(tst_boardKeyboard)
#include "tst_boardKeyboard.moc"
