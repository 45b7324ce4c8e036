// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "accessibleName.h"
#include "captionCheck.h"
#include "mainWindowTable.h"
#include "view/boardSurface.h"
#include "view/paintingHost.h"
#include "stylefiles/testStyleFolder.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextDocument>
#include <QWindow>

#include <cmath>
#include <functional>

namespace {

void click(frmMain &window, QPointF position)
{
    releaseMouseOn(window.picBoard, position);
}

// Shows the window as a person sees it, with the client area below the menu bar sized as
// asked; true once it is.
bool showWithClientArea(frmMain &window, QSize clientArea)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    window.resize(clientArea.width(), clientArea.height() + window.menuBar()->height());
    return QTest::qWaitFor([&] { return window.centralWidget()->size() == clientArea; });
}

// Waits for the window's paint handling, which lays it out before it redraws the board;
// true once it has redrawn.
bool waitForPaint(MainWindowTable &table)
{
    table.host.take();
    table.window.requestPaint();
    return QTest::qWaitFor([&] { return table.host.calls.contains(QStringLiteral("redraw")); });
}


// The layout as the design's rules leave it once settled, in pixels of the client area,
// worked out here from the rules themselves: the picture as tall as the status frame less
// 4 pixels, the cell size that height over the squares rounded half to even (but never so
// large that more than a quarter of the last row falls below the picture), the board at the
// right edge and the frame taking the width the board leaves.
struct DesignedLayout {
    int cellSize;
    int penWidth;
    QRect picture;
    QRect status;
    int debugTop;   // in the frame
    QRect log;
    int messageTop;
    int captionTop;
};

int designedCellSize(int pictureHeight, int squares)
{
    const int rounded = int(std::nearbyint(double(pictureHeight) / squares));
    return std::min(rounded, int(std::floor(pictureHeight / (squares - 0.25))));
}

DesignedLayout designedLayout(QSize clientArea, int squares)
{
    const int w = clientArea.width();
    const int h = clientArea.height();
    const int cellSize = designedCellSize(h - 132, squares);
    const int board = squares * cellSize;
    return {cellSize,
            int(std::nearbyint(cellSize / 32.0 + 1)),
            QRect(w - 4 - board, 0, board, h - 132),
            QRect(4, -4, w - 18 - board, h - 128),
            h - 156,
            QRect(4, h - 124, w - 7, 97),
            h - 25,
            h - 21};
}

// The width of the status frame in the smallest window as designed, 392 px wide with the
// 8 x 8 board of 24 px squares.
constexpr int designedSmallestStatusWidth = 392 - 18 - 8 * 24;

int dozenCharacters(const QLabel *box)
{
    return 12 * box->fontMetrics().averageCharWidth();
}

// The status frame's smallest width at the window's font: the designed one, or as much as
// its captions and switch need whole, and its name box for a dozen characters, with the
// designed margin of 12 px on the right.
int smallestStatusWidth(const frmMain &window)
{
    const auto rightOf = [](const QWidget *control) { return control->geometry().right() + 1; };
    const QLabel *name = window.lblCurrentPlayer;
    const int nameFrame = name->width() - name->contentsRect().width();
    const int needed = std::max({rightOf(window.chkDebugRow), rightOf(window.lblCurrentPlayerStat),
                                 rightOf(window.lblCurrentTurnStat), rightOf(window.lblCurrentTurn),
                                 name->x() + nameFrame + dozenCharacters(name)});
    return std::max(designedSmallestStatusWidth, needed + 12);
}

// Where the status frame does not show whose turn it is whole: a caption or the switch
// narrower than its text or cut by the frame, a name box that cannot show a dozen
// characters. Empty when all of it shows.
QString firstStatusFault(const frmMain &window)
{
    const QRect inside(QPoint(0, 0), window.framStatus->size());
    for (const QWidget *caption : {static_cast<const QWidget *>(window.lblCurrentPlayerStat),
                                   static_cast<const QWidget *>(window.lblCurrentTurnStat),
                                   static_cast<const QWidget *>(window.chkDebugRow)}) {
        if (caption->width() < caption->sizeHint().width() || !inside.contains(caption->geometry()))
            return caption->objectName() + QStringLiteral(" is not whole");
    }
    for (const QLabel *box : {window.lblCurrentPlayer, window.lblCurrentTurn}) {
        if (!inside.contains(box->geometry()))
            return box->objectName() + QStringLiteral(" is cut off");
    }
    if (window.lblCurrentPlayer->contentsRect().width() < dozenCharacters(window.lblCurrentPlayer))
        return QStringLiteral("the name box shows less than a dozen characters");
    if (window.framStatus->width() < designedSmallestStatusWidth)
        return QStringLiteral("the status frame is %1 px wide").arg(window.framStatus->width());
    return {};
}

// Where a square lies less than three quarters inside the picture that shows it, or the
// picture lies outside the client area; empty when every square shows. The squares run from
// the picture's top-left corner, the last row and column farthest out.
QString firstSquareOutside(const frmMain &window, int squares, int cellSize)
{
    const QRect picture = window.picBoard->geometry();
    if (!QRect(QPoint(0, 0), window.centralWidget()->size()).contains(picture))
        return QStringLiteral("the picture is cut off");
    const QRect last(picture.topLeft() + QPoint(squares - 1, squares - 1) * cellSize, QSize(cellSize, cellSize));
    const QRect shown = last & picture;
    if (4 * shown.width() < 3 * cellSize || 4 * shown.height() < 3 * cellSize)
        return QStringLiteral("the last square shows %1 x %2 of %3 px")
            .arg(shown.width())
            .arg(shown.height())
            .arg(cellSize);
    return {};
}

// The part of a frame's control that can be seen: the frame clips it.
QRect seenInClient(const QWidget *control)
{
    const QWidget *frame = control->parentWidget();
    return control->geometry().translated(frame->pos()) & frame->geometry();
}

// The first two of the board, the status frame, its switch, the log, the message line and
// its caption that lie over each other (the switch lies in its frame); empty when none does.
QString firstOverlap(const frmMain &window)
{
    const QList<std::pair<const char *, QRect>> controls{
        {"picBoard", window.picBoard->geometry()},   {"framStatus", window.framStatus->geometry()},
        {"chkDebugRow", seenInClient(window.chkDebugRow)}, {"rtfLog", window.rtfLog->geometry()},
        {"txtCommand", window.txtCommand->geometry()}, {"lblChat", window.lblChat->geometry()}};
    for (qsizetype i = 0; i < controls.size(); ++i) {
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            const bool switchInItsFrame = i == 1 && j == 2;
            if (!switchInItsFrame && controls[i].second.intersects(controls[j].second))
                return QStringLiteral("%1 lies over %2").arg(controls[i].first, controls[j].first);
        }
    }
    return {};
}

// Window sizes as a person drags them, menu bar included: the ones where an earlier layout
// went wrong, the smallest, a coarse grid up to 2000 x 2000, and at each height of the grid
// the last width at which the designed board leaves the status frame too narrow and the
// first at which it does not.
QList<QSize> sweptWindowSizes(int squares, int menuBar)
{
    QList<QSize> sizes{{392, 491}, {392, 800}, {460, 1190}, {632, 605}, {632, 700}, {600, 700}, {800, 1400},
                       {1200, 900}, {1000, 1000}, {1900, 380}, {392, 328 + menuBar}};
    for (int height = 328 + menuBar; height <= 2000; height += 278) {
        for (int width = 392; width <= 2000; width += 402)
            sizes.append({width, height});
        const DesignedLayout designed = designedLayout({392, height - menuBar}, squares);
        const int firstFitting = 392 + designedSmallestStatusWidth - designed.status.width();
        for (const int width : {firstFitting - 1, firstFitting}) {
            if (width >= 392)
                sizes.append({width, height});
        }
    }
    return sizes;
}

// Waits for the window's layout at the size, menu bar included; true once it has run.
bool layOutAt(MainWindowTable &table, QSize size)
{
    table.window.resize(size);
    return waitForPaint(table);
}

// The size in points at which the lines of the window's font are at least `pixels` tall. The
// room text takes is set by its lines' height, and at one size in points the lines of one
// family are a third taller than another's, so a size in points alone says little.
qreal pointsForLinesOf(int pixels)
{
    constexpr qreal largest = 200;
    QFont font = QApplication::font();
    for (qreal points = 8; points < largest; points += 0.5) {
        font.setPointSizeF(points);
        if (QFontMetrics(font).height() >= pixels)
            return points;
    }
    return largest;
}

} // namespace

// One way that a person or a program ticks or clears a check box.
using ChangeBox = std::function<void(QCheckBox &)>;
Q_DECLARE_METATYPE(ChangeBox)

class tst_mainWindow : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    void settlesTheLayout_data();
    void settlesTheLayout();
    void holdsTheSmallestSize();
    void showingPaintsOnceLaidOut();
    void hugeWindowIsDrawnWithinBounds();
    void sweptSizesLayOutWithoutOverlap_data();
    void sweptSizesLayOutWithoutOverlap();
    void wideningNeverCrushesTheStatus_data();
    void wideningNeverCrushesTheStatus();
    void everySquareFits_data();
    void everySquareFits();
    void clickBecomesTheSquareUnderIt_data();
    void clickBecomesTheSquareUnderIt();
    void everyButtonPlacesAMark_data();
    void everyButtonPlacesAMark();
    void clickWithoutAGameIsRefused();
    void statusAfterAWinStillNamesTheWinner();
    void clearingTheDebugSwitchRedraws();
    void debugFramesFollowTheBoxHoweverItChanges_data();
    void debugFramesFollowTheBoxHoweverItChanges();
    void suspendTakesTheGameMenuAndItsShortcuts();
    void endDoesNothing();
    void menuAndCaptionAsDesigned();
    void logShowsInItsOwnFont();
    void captionsLeaveRoomToTheirNeighbours_data();
    void captionsLeaveRoomToTheirNeighbours();
    void controlsStayWholeAndInLine_data();
    void controlsStayWholeAndInLine();
    void smallestSizeHoldsTheGrownControls_data();
    void smallestSizeHoldsTheGrownControls();
    void controlsHaveAccessibleNames();
};

void tst_mainWindow::cleanup()
{
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void tst_mainWindow::settlesTheLayout_data()
{
    QTest::addColumn<QSize>("clientArea");
    QTest::addColumn<int>("firstBoard");   // the game before, which left its cell size
    QTest::addColumn<int>("board");
    QTest::addColumn<int>("cellSize");
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<QRect>("picture");
    QTest::addColumn<QRect>("status");
    QTest::addColumn<int>("playerRight");   // the name box's right edge, 12 px inside the frame
    QTest::addColumn<int>("debugTop");
    QTest::addColumn<QRect>("log");
    QTest::addColumn<int>("messageTop");
    QTest::addColumn<QPoint>("messageCaption");

    QTest::newRow("as designed") << QSize(632, 473) << 8 << 8 << 43 << 2 << QRect(284, 0, 344, 341)
                                 << QRect(4, -4, 270, 345) << 258 << 317 << QRect(4, 349, 625, 97)
                                 << 448 << QPoint(8, 452);
    QTest::newRow("half a pixel per cell rounds to even")
        << QSize(632, 472) << 8 << 8 << 42 << 2 << QRect(292, 0, 336, 340) << QRect(4, -4, 278, 344) << 266
        << 316 << QRect(4, 348, 625, 97) << 447 << QPoint(8, 451);
    QTest::newRow("enlarged") << QSize(900, 700) << 8 << 8 << 71 << 3 << QRect(328, 0, 568, 568)
                              << QRect(4, -4, 314, 572) << 302 << 544 << QRect(4, 576, 893, 97)
                              << 675 << QPoint(8, 679);
    // 48 x 47 x 15 twips is past 16 bits, and so is 8 x 284 x 15 of the game before.
    QTest::newRow("large board in a large window after a small one")
        << QSize(2600, 2400) << 8 << 48 << 47 << 2 << QRect(340, 0, 2256, 2268) << QRect(4, -4, 326, 2272) << 314
        << 2244 << QRect(4, 2276, 2593, 97) << 2375 << QPoint(8, 2379);
}

void tst_mainWindow::settlesTheLayout()
{
    QFETCH(QSize, clientArea);
    QFETCH(int, firstBoard);
    QFETCH(int, board);
    QFETCH(int, debugTop);
    MainWindowTable table;
    State &state = table.state;
    frmMain &window = table.window;
    state.settings.BoardWidth = state.settings.BoardHeight = int16_t(firstBoard);
    QVERIFY(showWithClientArea(window, clientArea));
    QVERIFY(waitForPaint(table));
    state.settings.BoardWidth = state.settings.BoardHeight = int16_t(board);

    QVERIFY(waitForPaint(table));

    QTEST(int(state.metrics.CellSize), "cellSize");
    QTEST(int(state.metrics.PenWidth), "penWidth");
    QTEST(window.picBoard->geometry(), "picture");
    QTEST(window.framStatus->geometry(), "status");
    QTEST(window.lblCurrentPlayer->x() + window.lblCurrentPlayer->width(), "playerRight");
    // The switch grows upwards from its designed bottom where its font needs more height.
    QCOMPARE(window.chkDebugRow->y(), debugTop - (window.chkDebugRow->height() - 13));
    QTEST(window.rtfLog->geometry(), "log");
    // The caption keeps at least its designed width and grows where the font needs more; the
    // message line begins after it and ends with the log.
    QTEST(window.lblChat->pos(), "messageCaption");
    QVERIFY(window.lblChat->width() >= 97);
    const QRect message = window.txtCommand->geometry();
    QTEST(message.y(), "messageTop");
    QCOMPARE(message.height(), 21);
    QCOMPARE(message.x(), std::max(116, window.lblChat->geometry().right() + 1 + CaptionRows::Gap));
    QCOMPARE(message.right(), window.rtfLog->geometry().right());
}

void tst_mainWindow::holdsTheSmallestSize()
{
    MainWindowTable table;
    frmMain &window = table.window;
    QVERIFY(showWithClientArea(window, QSize(632, 473)));

    // As a window manager that ignores the minimum size would make it.
    window.windowHandle()->resize(100, 100);

    // 6000 x 5610 twips outside: 392 x 328 pixels inside the fixed frame.
    QTRY_COMPARE(window.size(), QSize(392, 328 + window.menuBar()->height()));
    QCOMPARE(window.centralWidget()->size(), QSize(392, 328));
    QVERIFY(waitForPaint(table));
    QCOMPARE(window.framStatus->height(), 200);   // 5610 - 2610 twips
    // 196 pixels for 8 squares, 24.5 to even, which leaves the status frame its designed 182
    // pixels; a font that needs more of the frame takes it from the board.
    const int cellSize = std::min(24, (392 - 18 - smallestStatusWidth(window)) / 8);
    QCOMPARE(table.state.metrics.CellSize, int16_t(cellSize));
    if (cellSize == 24)
        QCOMPARE(window.picBoard->geometry(), QRect(196, 0, 192, 196));
    else
        QCOMPARE(window.picBoard->geometry(), QRect(388 - 8 * cellSize, 0, 8 * cellSize, 8 * cellSize));
}

void tst_mainWindow::showingPaintsOnceLaidOut()
{
    MainWindowTable table;
    int16_t cellSizeAtRedraw = 0;
    table.host.onRedraw = [&table, &cellSizeAtRedraw] { cellSizeAtRedraw = table.state.metrics.CellSize; };

    table.window.show();

    QTRY_COMPARE(cellSizeAtRedraw, int16_t(43));
}

// A window far larger than any screen, in a bitmap style, with the real painter: the board
// is drawn into an image of bounded size, and a game is played on it.
void tst_mainWindow::hugeWindowIsDrawnWithinBounds()
{
    const QSize clientArea(30000, 30000);
    TestStyles styles;
    TestStyleFolder style(styles.path(), QStringLiteral("tst_mainWindow"));
    style.putSolidStyle({Qt::darkCyan, Qt::white, Qt::white, Qt::white});
    State state;
    state.settings.StyleName = QStringLiteral("tst_mainWindow");
    PaintingHost host(state, styles.path());
    NetConnection net(state.settings);
    frmMain window(state, host, net, {});
    startPlaying(state, 1);
    host.painter.AttachBoard(window.picBoard);

    // Qt's own copy of a 30000 x 30000 window on the screen takes 3.6 GB; the board's
    // picture takes no more than its bound.
    QVERIFY(showWithClientArea(window, clientArea));
    QTRY_VERIFY(state.metrics.CellSize > 1000);
    click(window, QPointF(10, 10));

    QCOMPARE(host.callsStartingWith(QStringLiteral("box ")), QStringList{"box Tobrunk won the game!"});
    const QImage &picture = window.picBoard->image();
    QVERIFY(picture.width() <= BoardSurface::MaxImageEdge && picture.height() <= BoardSurface::MaxImageEdge);
    QCOMPARE(picture.pixelColor(picture.width() - 1, picture.height() - 1), QColor(Qt::darkCyan));   // a free cell
}

void tst_mainWindow::sweptSizesLayOutWithoutOverlap_data()
{
    QTest::addColumn<qreal>("points");
    QTest::addColumn<int>("board");
    for (const qreal points : {8.0, 14.0}) {
        for (const int board : {1, 3, 8, 48})
            QTest::addRow("%g points, %d squares", points, board) << points << board;
    }
}

// Wherever the designed board leaves the status frame its smallest width, the window is
// exactly as the design's rules lay it out; elsewhere the board has the largest squares that
// leave the frame that width, and the rest is where the design puts it. No control lies over
// another, every square shows at least three quarters inside its picture, and the status
// frame shows whose turn it is whole.
void tst_mainWindow::sweptSizesLayOutWithoutOverlap()
{
    QFETCH(qreal, points);
    QFETCH(int, board);
    MainWindowTable table;
    frmMain &window = table.window;
    const State &state = table.state;
    table.state.settings.BoardWidth = table.state.settings.BoardHeight = int16_t(board);
    setPointSize(window, points);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    for (const QSize size : sweptWindowSizes(board, window.menuBar()->height())) {
        QVERIFY(layOutAt(table, size));
        const QSize clientArea = window.centralWidget()->size();
        const QString where = QStringLiteral("client area %1 x %2: ").arg(clientArea.width()).arg(clientArea.height());
        // A message line and caption grown for the font take their room from the board and
        // the status frame above them; the switch grows upwards from its designed bottom.
        const int messageGrowth = std::max({0, window.txtCommand->height() - 21, window.lblChat->height() - 17});
        const DesignedLayout designed = designedLayout(clientArea - QSize(0, messageGrowth), board);
        const int debugGrowth = window.chkDebugRow->height() - 13;
        const QRect picture = window.picBoard->geometry();
        const int cellSize = state.metrics.CellSize;
        const QString fault = firstOverlap(window) + firstOverlappingControls(window) + firstClippedText(window) +
                              firstSquareOutside(window, board, cellSize) + firstStatusFault(window);
        QVERIFY2(fault.isEmpty(), qPrintable(where + fault));
        const QRect client(QPoint(0, 0), clientArea);
        for (const QWidget *control : {static_cast<QWidget *>(window.rtfLog), static_cast<QWidget *>(window.txtCommand),
                                       static_cast<QWidget *>(window.lblChat)})
            QVERIFY2(client.contains(control->geometry()), qPrintable(where + control->objectName() + " is cut off"));
        QVERIFY2(window.framStatus->geometry().right() < clientArea.width(), qPrintable(where));

        // What keeps its designed place either way.
        QVERIFY2(window.framStatus->geometry().top() == designed.status.top()
                     && window.framStatus->height() == designed.status.height(), qPrintable(where));
        QVERIFY2(window.chkDebugRow->y() == designed.debugTop - debugGrowth, qPrintable(where));
        QVERIFY2(window.rtfLog->geometry() == designed.log, qPrintable(where));
        QVERIFY2(window.txtCommand->y() == designed.messageTop, qPrintable(where));
        QVERIFY2(window.lblChat->y() == designed.captionTop, qPrintable(where));
        const int smallest = smallestStatusWidth(window);
        const int statusWidth = window.framStatus->width();
        QVERIFY2(statusWidth >= smallest, qPrintable(where + QString::number(statusWidth)));
        if (designed.status.width() >= smallest) {
            QVERIFY2(cellSize == designed.cellSize, qPrintable(where + QString::number(cellSize)));
            QVERIFY2(state.metrics.PenWidth == designed.penWidth, qPrintable(where));
            QVERIFY2(picture == designed.picture, qPrintable(where));
            QVERIFY2(window.framStatus->geometry() == designed.status, qPrintable(where));
        } else {
            // The largest squares that leave the frame its smallest width.
            const int largest = std::max(1, (clientArea.width() - 18 - smallest) / board);
            QVERIFY2(cellSize == largest, qPrintable(where + QStringLiteral("%1, not %2").arg(cellSize).arg(largest)));
            QVERIFY2(picture.height() == board * cellSize && picture.width() == board * cellSize, qPrintable(where));
            QVERIFY2(picture.right() == designed.picture.right(), qPrintable(where));
            QVERIFY2(window.framStatus->geometry().right() < picture.left(), qPrintable(where));
        }
    }
}

void tst_mainWindow::wideningNeverCrushesTheStatus_data()
{
    QTest::addColumn<qreal>("points");
    QTest::addColumn<int>("board");
    QTest::addColumn<int>("height");   // of the window, menu bar included
    QTest::newRow("8 squares, 700 px") << 8.0 << 8 << 700;
    QTest::newRow("8 squares, 491 px") << 8.0 << 8 << 491;
    QTest::newRow("48 squares, 1000 px") << 8.0 << 48 << 1000;
    QTest::newRow("8 squares, 700 px, 14 points") << 14.0 << 8 << 700;
}

// Dragged wider pixel by pixel, from the smallest width to past the first at which the
// designed board fits, the window keeps the status frame at least its smallest width, and the
// board only grows: no step gives the board a jump at the panel's cost.
void tst_mainWindow::wideningNeverCrushesTheStatus()
{
    QFETCH(qreal, points);
    QFETCH(int, board);
    QFETCH(int, height);
    MainWindowTable table;
    frmMain &window = table.window;
    table.state.settings.BoardWidth = table.state.settings.BoardHeight = int16_t(board);
    setPointSize(window, points);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(layOutAt(table, QSize(392, height)));   // or as narrow as a large font lets it be
    const int narrowest = window.width();
    const int smallest = smallestStatusWidth(window);
    const int messageGrowth = std::max({0, window.txtCommand->height() - 21, window.lblChat->height() - 17});
    const DesignedLayout designed = designedLayout(window.centralWidget()->size() - QSize(0, messageGrowth), board);
    const int firstFitting = narrowest + smallest - designed.status.width();

    int cellSize = 0;
    for (int width = narrowest; width <= firstFitting + 3; ++width) {
        QVERIFY(layOutAt(table, QSize(width, height)));
        const QString where = QStringLiteral("%1 px wide: ").arg(width);
        const int statusWidth = window.framStatus->width();
        QVERIFY2(statusWidth >= smallest, qPrintable(where + QString::number(statusWidth)));
        QVERIFY2(window.framStatus->width() < smallest + board || width >= firstFitting, qPrintable(where));
        QVERIFY2(table.state.metrics.CellSize >= cellSize, qPrintable(where));
        cellSize = table.state.metrics.CellSize;
    }
    QCOMPARE(cellSize, designed.cellSize);
}

void tst_mainWindow::everySquareFits_data()
{
    QTest::addColumn<QSize>("clientArea");
    QTest::addColumn<int>("board");
    QTest::newRow("as designed") << QSize(632, 473) << 8;
    QTest::newRow("the smallest") << QSize(392, 328) << 8;
    QTest::newRow("tall") << QSize(460, 1190) << 8;
    QTest::newRow("tall, 48 squares") << QSize(460, 1190) << 48;
    QTest::newRow("tall, 1 square") << QSize(400, 3000) << 1;
    QTest::newRow("very tall") << QSize(1000, 30000) << 8;
    QTest::newRow("wide") << QSize(1900, 500) << 8;
    // 15.625 px a square would round to 16, and the last row of 48 would lie below 750 px.
    QTest::newRow("48 squares rounded up past the picture") << QSize(1200, 882) << 48;
    QTest::newRow("48 squares, 1000 x 1000") << QSize(1000, 982) << 48;
    QTest::newRow("wide and low, 48 squares") << QSize(1900, 362) << 48;
}

// Every square lies at least three quarters inside the picture, which lies in the window, and
// the last square's shown part is where a click finds it.
void tst_mainWindow::everySquareFits()
{
    QFETCH(QSize, clientArea);
    QFETCH(int, board);
    MainWindowTable table;
    frmMain &window = table.window;
    startPlaying(table.state);
    table.state.settings.BoardWidth = table.state.settings.BoardHeight = int16_t(board);
    setBoard(table.state, emptyBoard(board));

    QVERIFY(showWithClientArea(window, clientArea));
    QVERIFY(waitForPaint(table));

    const int cellSize = table.state.metrics.CellSize;
    const QString outside = firstSquareOutside(window, board, cellSize);
    QVERIFY2(outside.isEmpty(), qPrintable(outside));
    const QRect picture = window.picBoard->rect();
    const int last = (board - 1) * cellSize;
    const QPoint lastShown((last + std::min(picture.width(), last + cellSize)) / 2,
                           (last + std::min(picture.height(), last + cellSize)) / 2);
    table.host.take();
    QTest::mouseClick(window.picBoard, Qt::LeftButton, {}, lastShown);
    QVERIFY(table.host.calls.contains(QStringLiteral("log Tobrunk clicked cell (%1, %1)").arg(board - 1)));
    QVERIFY(window.framStatus->width() >= designedSmallestStatusWidth);
}

void tst_mainWindow::clickBecomesTheSquareUnderIt_data()
{
    QTest::addColumn<QPointF>("position");
    QTest::addColumn<QPoint>("square");   // (-1, -1): refused

    const QPoint refused(-1, -1);
    QTest::newRow("top-left pixel") << QPointF(0, 0) << QPoint(0, 0);
    QTest::newRow("last pixel of the first square") << QPointF(39, 39) << QPoint(0, 0);
    QTest::newRow("38.5 rounds down to even") << QPointF(38.5, 5) << QPoint(0, 0);
    QTest::newRow("39.5 rounds up to even") << QPointF(39.5, 5) << QPoint(1, 0);
    QTest::newRow("inner square") << QPointF(130, 250) << QPoint(3, 6);
    QTest::newRow("last square") << QPointF(319.4, 319.4) << QPoint(7, 7);
    QTest::newRow("less than a cell left of the board") << QPointF(-39.4, 85) << QPoint(0, 2);
    QTest::newRow("less than a cell above the board") << QPointF(125, -20) << QPoint(3, 0);
    QTest::newRow("a whole cell left of the board") << QPointF(-40, 85) << refused;
    QTest::newRow("beyond the last column") << QPointF(320, 5) << refused;
    QTest::newRow("319.5 rounds onto the next column") << QPointF(319.5, 5) << refused;
    QTest::newRow("beyond the last row") << QPointF(5, 330) << refused;
    QTest::newRow("on the obstacle") << QPointF(85, 5) << refused;
}

void tst_mainWindow::clickBecomesTheSquareUnderIt()
{
    QFETCH(QPointF, position);
    QFETCH(QPoint, square);
    MainWindowTable table;
    frmMain &window = table.window;
    startPlaying(table.state);
    window.UpdateStatus();
    const QString before = boardText(table.state);

    click(window, position);

    const QStringList &calls = table.host.calls;
    if (square == QPoint(-1, -1)) {
        QCOMPARE(calls, QStringList{soundCall(styleFiles::No)});
        QCOMPARE(boardText(table.state), before);
        QCOMPARE(window.lblCurrentPlayer->text(), QStringLiteral("Tobrunk"));
        QCOMPARE(window.lblCurrentTurn->text(), QStringLiteral("1"));
    } else {
        QVERIFY(calls.contains(QStringLiteral("log Tobrunk clicked cell (%1, %2)").arg(square.x()).arg(square.y())));
        QVERIFY(!calls.contains(soundCall(styleFiles::No)));
        QCOMPARE(window.lblCurrentPlayer->text(), QStringLiteral("Qel"));
        QCOMPARE(window.lblCurrentTurn->text(), QStringLiteral("2"));
    }
}

void tst_mainWindow::everyButtonPlacesAMark_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("left") << Qt::LeftButton;
    QTest::newRow("right") << Qt::RightButton;
    QTest::newRow("middle") << Qt::MiddleButton;
}

void tst_mainWindow::everyButtonPlacesAMark()
{
    QFETCH(Qt::MouseButton, button);
    MainWindowTable table;
    startPlaying(table.state);
    table.window.picBoard->resize(320, 320);

    QTest::mouseClick(table.window.picBoard, button, {}, QPoint(130, 50));

    QCOMPARE(boardText(table.state).section(QLatin1Char('\n'), 1, 1), QStringLiteral("...X...."));
}

void tst_mainWindow::clickWithoutAGameIsRefused()
{
    MainWindowTable table;
    startPlaying(table.state);
    table.state.game.GameActive = false;
    const QString before = boardText(table.state);

    click(table.window, QPointF(5, 5));

    QCOMPARE(table.host.calls, QStringList{soundCall(styleFiles::No)});
    QCOMPARE(boardText(table.state), before);
}

void tst_mainWindow::statusAfterAWinStillNamesTheWinner()
{
    MainWindowTable table;
    frmMain &window = table.window;
    startPlaying(table.state, 2);

    for (const QPointF square : {QPointF(5, 5), QPointF(5, 45), QPointF(45, 5)})
        click(window, square);

    QVERIFY(table.host.calls.contains(QStringLiteral("box Tobrunk won the game!")));
    QCOMPARE(window.lblCurrentPlayer->text(), QStringLiteral("Tobrunk"));
    QCOMPARE(window.lblCurrentTurn->text(), QStringLiteral("3"));
    table.host.take();
    click(window, QPointF(125, 125));
    QCOMPARE(table.host.calls, QStringList{soundCall(styleFiles::No)});
}

void tst_mainWindow::clearingTheDebugSwitchRedraws()
{
    MainWindowTable table;
    QCheckBox &debugSwitch = *table.window.chkDebugRow;
    QVERIFY(!debugSwitch.isChecked());

    debugSwitch.click();
    QVERIFY(table.state.DebugRowChecking);
    QCOMPARE(table.host.take(), QStringList{});

    debugSwitch.click();
    QVERIFY(!table.state.DebugRowChecking);
    QCOMPARE(table.host.take(), QStringList{QStringLiteral("redraw")});
}

void tst_mainWindow::debugFramesFollowTheBoxHoweverItChanges_data()
{
    QTest::addColumn<ChangeBox>("change");

    QTest::newRow("the mouse") << ChangeBox([](QCheckBox &box) { QTest::mouseClick(&box, Qt::LeftButton); });
    QTest::newRow("Space") << ChangeBox([](QCheckBox &box) { QTest::keyClick(&box, Qt::Key_Space); });
    // What a screen reader does when its user ticks or clears the box.
    QTest::newRow("the accessible Toggle action") << ChangeBox([](QCheckBox &box) {
        QAccessible::queryAccessibleInterface(&box)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    });
    QTest::newRow("code that sets the box") << ChangeBox([](QCheckBox &box) { box.setChecked(!box.isChecked()); });
}

// Ticked, the box has the next mark's line search frame the squares it examines; cleared, the
// board is drawn afresh at once and the next mark frames none.
void tst_mainWindow::debugFramesFollowTheBoxHoweverItChanges()
{
    QFETCH(ChangeBox, change);
    MainWindowTable table;
    frmMain &window = table.window;
    startPlaying(table.state);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCheckBox &debugSwitch = *window.chkDebugRow;
    const auto framesOfTheNextMark = [&](QPointF square) {
        table.host.take();
        click(window, square);
        const QStringList frames = table.host.callsStartingWith(QStringLiteral("frame "));
        table.host.take();
        return frames;
    };
    QVERIFY(framesOfTheNextMark(QPointF(5, 45)).isEmpty());

    change(debugSwitch);
    QVERIFY(debugSwitch.isChecked());
    QCOMPARE(table.host.take(), QStringList{});
    QVERIFY(!framesOfTheNextMark(QPointF(45, 45)).isEmpty());

    change(debugSwitch);
    QVERIFY(!debugSwitch.isChecked());
    QCOMPARE(table.host.take(), QStringList{QStringLiteral("redraw")});
    QVERIFY(framesOfTheNextMark(QPointF(85, 45)).isEmpty());
}

void tst_mainWindow::suspendTakesTheGameMenuAndItsShortcuts()
{
    MainWindowTable table;
    frmMain &window = table.window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const auto newGameAsked = [&table] {
        return table.host.take().contains(QStringLiteral("log ** Starting new game..."));
    };

    window.Suspend();
    QVERIFY(!window.mnuGame->menuAction()->isEnabled());
    // Nothing may reach the items by another way either, such as a screen reader's "press".
    for (const QAction *item : window.mnuGame->actions())
        QVERIFY(!item->isEnabled());
    QTest::keySequence(&window, QKeySequence(Qt::CTRL | Qt::Key_N));
    QVERIFY(!newGameAsked());

    window.Continue();
    QVERIFY(window.mnuGame->menuAction()->isEnabled());
    QTest::keySequence(&window, QKeySequence(Qt::CTRL | Qt::Key_N));
    QVERIFY(newGameAsked());
}

void tst_mainWindow::endDoesNothing()
{
    MainWindowTable table;
    frmMain &window = table.window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    table.host.take();

    QTest::keySequence(&window, QKeySequence(Qt::CTRL | Qt::Key_E));
    window.mnuGameEnd->trigger();

    QCOMPARE(table.host.calls.filter(QStringLiteral("log")), QStringList{});
    QVERIFY(window.isVisible());
}

void tst_mainWindow::menuAndCaptionAsDesigned()
{
    MainWindowTable table;
    const frmMain &window = table.window;
    QCOMPARE(window.windowTitle(), QStringLiteral("Krellum"));
    QCOMPARE(window.mnuGame->title(), QStringLiteral("&Game"));
    QStringList items;
    for (const QAction *item : window.mnuGame->actions())
        items << (item->isSeparator() ? QStringLiteral("-") : item->text() + QLatin1Char(' ') + item->shortcut().toString());
    QCOMPARE(items, (QStringList{QStringLiteral("&New Ctrl+N"), QStringLiteral("&End Ctrl+E"), QStringLiteral("-"),
                                 QStringLiteral("E&xit Ctrl+Q")}));
    QCOMPARE(window.lblChat->text(), QStringLiteral("Message\\command"));
}

// The box is given its font as the window shows, and its text is laid out in that font.
void tst_mainWindow::logShowsInItsOwnFont()
{
    MainWindowTable table;
    table.window.show();

    const QFont shown = table.window.rtfLog->document()->defaultFont();
    QCOMPARE(shown.family(), QStringLiteral("Courier New"));
    QCOMPARE(shown.pointSizeF(), 8.25);
    QCOMPARE(shown.styleHint(), QFont::Monospace);
}

void tst_mainWindow::captionsLeaveRoomToTheirNeighbours_data()
{
    addCaptionFontSizes();
}

void tst_mainWindow::captionsLeaveRoomToTheirNeighbours()
{
    QFETCH(qreal, points);
    MainWindowTable table;
    frmMain &window = table.window;
    setPointSize(window, points);

    QVERIFY(showWithClientArea(window, QSize(632, 473)));
    QVERIFY(waitForPaint(table));

    const QString crowding = firstCrowding({{window.lblCurrentPlayerStat, window.lblCurrentPlayer},
                                            {window.lblCurrentTurnStat, window.lblCurrentTurn},
                                            {window.lblChat, window.txtCommand}},
                                           {window.lblCurrentPlayerStat, window.lblCurrentTurnStat, window.lblChat,
                                            window.chkDebugRow});
    QVERIFY2(crowding.isEmpty(), qPrintable(crowding));
    QCOMPARE(window.txtCommand->geometry().right(), window.rtfLog->geometry().right());
    QCOMPARE(window.lblCurrentPlayer->geometry().right() + 1, window.framStatus->width() - 12);
}

void tst_mainWindow::controlsStayWholeAndInLine_data()
{
    addCaptionFontSizes();
}

// At the designed size nothing reaches past the status frame or the window's edge, and the
// name box and the turn box below it share their left edge.
void tst_mainWindow::controlsStayWholeAndInLine()
{
    QFETCH(qreal, points);
    MainWindowTable table;
    frmMain &window = table.window;
    setPointSize(window, points);

    QVERIFY(showWithClientArea(window, QSize(632, 473)));
    QVERIFY(waitForPaint(table));

    const QString cutOff = firstCutOff(window);
    QVERIFY2(cutOff.isEmpty(), qPrintable(cutOff));
    const QString outOfLine = firstColumnOutOfLine({{window.lblCurrentPlayer, window.lblCurrentTurn}});
    QVERIFY2(outOfLine.isEmpty(), qPrintable(outOfLine));
    const QString clipped = firstClippedText(window) + firstScrolledText(window);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped));
    const QString overlap = firstOverlappingControls(window);
    QVERIFY2(overlap.isEmpty(), qPrintable(overlap));
}

void tst_mainWindow::smallestSizeHoldsTheGrownControls_data()
{
    addCaptionFontSizes();
    QTest::newRow("lines 51 pixels tall, more than the designed minimum holds") << pointsForLinesOf(51);
}

// Dragged as small as it goes, the window still shows every text whole, the status frame holds
// its rows above its switch from top to bottom and shows whose turn it is whole, and nothing
// lies over anything else; at the designed font and up to 14 points the smallest size is the
// designed one.
void tst_mainWindow::smallestSizeHoldsTheGrownControls()
{
    QFETCH(qreal, points);
    MainWindowTable table;
    frmMain &window = table.window;
    setPointSize(window, points);
    QVERIFY(showWithClientArea(window, QSize(632, 473).expandedTo(window.centralWidget()->minimumSize())));

    window.resize(100, 100);
    QVERIFY(waitForPaint(table));

    // As wide as lets the status frame keep its smallest width beside a 48 x 48 board of 1 px
    // squares, which at the designed font is the designed width.
    QCOMPARE(window.centralWidget()->width(), std::max(392, smallestStatusWidth(window) + 18 + 48));
    if (points <= 14)
        QCOMPARE(window.centralWidget()->height(), 328);
    else
        QVERIFY(window.centralWidget()->height() > 328);
    const QString fault =
        firstOverlap(window) + firstOverlappingControls(window) + firstClippedText(window) + firstStatusFault(window);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QVERIFY(window.lblCurrentTurn->geometry().bottom() + CaptionRows::Gap < window.chkDebugRow->y());
    QVERIFY(window.chkDebugRow->geometry().bottom() < window.framStatus->height());
    QVERIFY(window.txtCommand->geometry().bottom() < window.centralWidget()->height());
}

void tst_mainWindow::controlsHaveAccessibleNames()
{
    MainWindowTable table;
    frmMain &window = table.window;
    startPlaying(table.state);
    window.UpdateStatus();
    const auto descriptionOf = [](QWidget *widget) {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
    };

    QCOMPARE(accessibleName(window.txtCommand), QStringLiteral("Message\\command"));
    QCOMPARE(accessibleName(window.rtfLog), QStringLiteral("Log"));
    QCOMPARE(accessibleName(window.picBoard), QStringLiteral("Board"));
    QCOMPARE(accessibleName(window.chkDebugRow), QStringLiteral("Debug row checking"));
    QCOMPARE(accessibleName(window.lblCurrentPlayer), QStringLiteral("Tobrunk"));
    QCOMPARE(descriptionOf(window.lblCurrentPlayer), QStringLiteral("Current player"));
    QCOMPARE(accessibleName(window.lblCurrentTurn), QStringLiteral("1"));
    QCOMPARE(descriptionOf(window.lblCurrentTurn), QStringLiteral("Current turn"));
    for (QWidget *widget : window.centralWidget()->findChildren<QWidget *>()) {
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(QLatin1String("qt_")))
            QVERIFY2(!accessibleName(widget).isEmpty(), qPrintable(widget->objectName()));
    }
}

QTEST_MAIN(tst_mainWindow)
#include "tst_mainWindow.moc"
