// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "stylefiles/bmpFiles.h"
#include "boardText.h"
#include "core/styleFileNames.h"
#include "surfaceProbe.h"
#include "stylefiles/testStyleFolder.h"
#include "view/boardPainter.h"
#include "stylefiles/styleBitmap.h"

#include <QCoreApplication>
#include <QTest>

#include <memory>
#include <optional>

// Lets a test row hold a file's contents as an optional, so that a file that is missing (empty
// optional) stays distinct from one with zero bytes.
Q_DECLARE_METATYPE(std::optional<QByteArray>)

// The bitmap style: stretched copies, the AND of the highlight, and what a cell shows when
// a bitmap failed to load or is smaller than the copied square.
class tst_styleImages : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init and cleanup around each data row, not just around each test function, so
    // a row that damages or removes a style file leaves nothing behind for the next one.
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
    struct StyledBoard;
    void startGame(const QStringList &rows);

    std::unique_ptr<StyledBoard> m_board;
};

namespace {

const QString cellFile = styleFiles::name(styleFiles::Cell);
const QString xFile = styleFiles::name(styleFiles::X);
const QString oFile = styleFiles::name(styleFiles::O);
const QString obstacleFile = styleFiles::name(styleFiles::Obstacle);
const QString highlightFile = styleFiles::name(styleFiles::Highlight);
const QColor cellColour(0xC8, 0x64, 0x32);
const QColor xColour(0x10, 0x20, 0xA0);
const QColor oColour(0x20, 0xA0, 0x10);
const QColor obstacleColour(0x80, 0x80, 0x00);
const QStringList anXInCellOneZero = {".X......", "........", "........", "........",
                                      "........", "........", "........", "........"};

// Packs a QColor the way the game does, so that an expected colour can be compared with what
// colourAt returns and with the palette's entries.
uint32_t value(QColor colour)
{
    return rgbColor(uint8_t(colour.red()), uint8_t(colour.green()), uint8_t(colour.blue()));
}

// Differs from xColour, which init puts into the X file, so finding it on the board proves that
// the replacement file was loaded.
const QColor anotherWritersColour(0x60, 0x30, 0x90);

// A bitmap as another program writes it, not Qt's writer: 24 bits of one colour.
QByteArray fromAnotherWriter()
{
    const int edge = styleBitmapEdge;
    const bmpFiles::Picture solid{edge, edge, QList<QRgb>(edge * edge, anotherWritersColour.rgb())};
    return bmpFiles::file(bmpFiles::direct(solid, 24, bmpFiles::Rows::BottomUp));
}

} // namespace

// A picture painted in a style of the test's own styles folder.
struct tst_styleImages::StyledBoard {
    // The order of these members matters. The style folder and the painter take their path from
    // styles, and the probe and the painter are built on state, so both must exist first.
    // Destruction runs the other way, which ends the painter before the state and folder it was
    // given.
    TestStyles styles;
    TestStyleFolder style{styles.path(), QStringLiteral("tst_styleImages")};
    State state = drawnStyleState();
    SurfaceProbe probe{state};
    BoardPainter painter{state, styles.path()};
};

void tst_styleImages::init()
{
    m_board = std::make_unique<StyledBoard>();
    // Each test starts from good files and then overwrites or removes the one it is about. That
    // has to happen before startGame, because the files are read when the board is attached.
    m_board->style.putSolidStyle({cellColour, xColour, oColour, obstacleColour});
    m_board->state.settings.StyleName = QStringLiteral("tst_styleImages");
}

void tst_styleImages::cleanup()
{
    m_board.reset();
}

// Binds the picture (loading the style) and paints an 8 x 8 board of 42 px cells.
void tst_styleImages::startGame(const QStringList &rows)
{
    // Attaching again at every start is what picks up a changed file or StyleName; RedrawBoard
    // alone goes on using the images already held.
    m_board->painter.AttachBoard(&m_board->probe.surface);
    setBoard(m_board->state, rows);
    m_board->painter.RedrawBoard();
}

void tst_styleImages::everyCellGetsTheEmptyImage()
{
    startGame(emptyBoard());
    const QImage &image = m_board->probe.surface.image();
    // 8 cells of 42 px make 336, so the loops cover the whole picture, including the cell borders
    // where the drawn style has its grid.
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
    // Channel by channel: 0xC8 & 0xF0 = 0xC0, 0x64 & 0x0F = 0x04 and 0x32 & 0xFF = 0x32.
    QTest::newRow("a colour masks bits") << QColor(0xF0, 0x0F, 0xFF) << QColor(0xC0, 0x04, 0x32);
}

void tst_styleImages::highlightIsBitwiseAnd()
{
    QFETCH(QColor, mask);
    QFETCH(QColor, expected);
    m_board->style.putSolid(highlightFile, mask);
    startGame(emptyBoard());

    m_board->painter.HighlightCell(1, 0, m_board->state.palette.HighlightColor);
    // Cell (1, 0) covers x from 42 to 83 and y from 0 to 41, so (50, 10) lies inside it and (10,
    // 10) in the cell to its left.
    QCOMPARE(m_board->probe.colourAt(50, 10), value(expected));
    QCOMPARE(m_board->probe.colourAt(10, 10), value(cellColour));   // the neighbour is untouched
    // A deep copy, so that the second highlight cannot change the picture it is compared with.
    const QImage once = m_board->probe.surface.image().copy();
    // A second AND with the same mask changes nothing, since (c & m) & m = c & m. The different
    // colour passed here also shows that in a bitmap style the mask file decides the result, not
    // the argument.
    m_board->painter.HighlightCell(1, 0, rgbColor(255, 255, 255));
    QCOMPARE(m_board->probe.surface.image(), once);
}

void tst_styleImages::largeBitmapGivesItsTopLeftSquare()
{
    // Twice the copied square's 140 px edge, red only in the top left quarter. Were the whole
    // bitmap shrunk into the cell, red would end after 21 of its 42 px and points such as (83, 0)
    // would be blue.
    QImage large(280, 280, QImage::Format_RGB32);
    large.fill(Qt::blue);
    for (int y = 0; y < 140; ++y)
        for (int x = 0; x < 140; ++x)
            large.setPixelColor(x, y, Qt::red);
    m_board->style.putImage(cellFile, large);
    startGame(emptyBoard());
    // The four corners and the middle of cell (1, 0).
    for (const QPoint point : {QPoint(42, 0), QPoint(83, 0), QPoint(42, 41), QPoint(83, 41), QPoint(63, 21)})
        QCOMPARE(m_board->probe.colourAt(point.x(), point.y()), value(Qt::red));
}

void tst_styleImages::smallBitmapIsPadded_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("highlight");
    QTest::addColumn<QColor>("beyond");
    // The two files need different padding. A copied cell image shows the dark background where
    // the bitmap ends, while the highlight is ANDed and must keep the bits below it, as white
    // does: 0xC8 & 0xFF = 0xC8.
    QTest::addRow("%s: the rest shows the background", qPrintable(cellFile)) << cellFile << false << QColor(31, 31, 31);
    QTest::addRow("%s: the rest leaves the cell", qPrintable(highlightFile)) << highlightFile << true << cellColour;
}

void tst_styleImages::smallBitmapIsPadded()
{
    QFETCH(QString, file);
    QFETCH(bool, highlight);
    QFETCH(QColor, beyond);
    // The copy shrinks 140 px to 42, so 70 px of bitmap cover 21 px of the cell. Offset (5, 5)
    // falls inside, while (30, 30) and (5, 30) lie beyond its lower edge.
    m_board->style.putSolid(file, Qt::black, 70);   // half the copied square's edge
    startGame(emptyBoard());
    if (highlight)
        m_board->painter.HighlightCell(1, 0, m_board->state.palette.HighlightColor);
    QCOMPARE(m_board->probe.colourAt(42 + 5, 5), value(Qt::black));        // inside the bitmap
    QCOMPARE(m_board->probe.colourAt(42 + 30, 30), value(beyond));          // beyond it
    QCOMPARE(m_board->probe.colourAt(42 + 5, 30), value(beyond));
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
    // Starts a row with its file already streamed in and returns it, so the caller goes on with
    // contents, mark, point and drawn, in the order of the columns.
    const auto row = [](const QString &file, const char *what) -> QTestData & {
        return QTest::addRow("%s %s", qPrintable(file), what) << file;
    };
    // The points lie in cell (1, 0), which starts at x = 42, and are picked to hit the drawn
    // shape: the first column for the grid, offset (14, 14) on the diagonal for X, (21, 4) at the
    // top middle for O, and 2 px from the left edge for the highlight.
    row(cellFile, "missing: grid frame") << missing << "." << QPoint(42, 21) << "GridColor";
    row(cellFile, "missing: background") << missing << "." << QPoint(63, 21) << "BackColor";
    row(xFile, "missing") << missing << "X" << QPoint(56, 14) << "XColor";
    row(oFile, "missing") << missing << "O" << QPoint(63, 4) << "OColor";
    row(obstacleFile, "missing") << missing << "#" << QPoint(63, 21) << "ObstacleColor";
    row(highlightFile, "missing") << missing << "F" << QPoint(44, 21) << "HighlightColor";
    row(xFile, "no BMP") << std::optional(QByteArray("BM but not really a bitmap\n")) << "X" << QPoint(56, 14)
                         << "XColor";
    row(xFile, "truncated") << std::optional(good.left(good.size() / 2)) << "X" << QPoint(56, 14) << "XColor";
    // The size field claims one byte more than the file has; the pixels themselves are complete.
    row(xFile, "file size beyond the file")
        << std::optional(patched(good, bmpFiles::FileSizeAt, uint32_t(good.size() + 1))) << "X" << QPoint(56, 14)
        << "XColor";
    row(xFile, "bad header size") << std::optional(patched(good, bmpFiles::HeaderSizeAt, 66)) << "X" << QPoint(56, 14)
                                  << "XColor";
    // The counterpart to the damaged rows: the same bytes unchanged must load, so those rows fail
    // because of their damage and not because of the writer.
    row(xFile, "good, from another writer") << std::optional(good) << "X" << QPoint(56, 14) << "";
}

void tst_styleImages::failedImageIsDrawnAsDefault()
{
    QFETCH(QString, file);
    QFETCH(std::optional<QByteArray>, contents);
    QFETCH(QString, mark);
    QFETCH(QPoint, point);
    QFETCH(QString, drawn);
    const Palette &palette = m_board->state.palette;
    // The rows name colours instead of holding them, since Qt Test runs the _data function before
    // init, when there is no board to take a palette from.
    const QMap<QString, uint32_t> colours = {{"GridColor", palette.GridColor}, {"BackColor", palette.BackColor},
                                             {"XColor", palette.XColor}, {"OColor", palette.OColor},
                                             {"ObstacleColor", palette.ObstacleColor},
                                             {"HighlightColor", palette.HighlightColor}};
    if (contents)
        m_board->style.putBytes(file, *contents);
    else
        m_board->style.remove(file);

    // "F" is no board mark. It leaves the cell empty and asks for a highlight after the redraw
    // instead.
    const bool framed = mark == QLatin1String("F");
    QStringList rows = emptyBoard();
    rows[0] = QStringLiteral(".") + (framed ? QStringLiteral(".") : mark) + QStringLiteral("......");
    startGame(rows);
    if (framed)
        m_board->painter.HighlightCell(1, 0, palette.HighlightColor);

    if (drawn.isEmpty())
        QCOMPARE(m_board->probe.colourAt(point.x(), point.y()), value(anotherWritersColour));
    else
        QCOMPARE(m_board->probe.colourAt(point.x(), point.y()), colours[drawn]);
}

void tst_styleImages::onlyExactDefaultIsTheDrawnStyle()
{
    TestStyleFolder exact(m_board->styles.path(), QStringLiteral("Default"));
    // Red must not appear below: the folder exists and holds a cell image, yet the exact name
    // "Default" still selects the drawn style with its grid and background.
    exact.putSolid(cellFile, Qt::red);
    TestStyleFolder lower(m_board->styles.path(), QStringLiteral("default"));
    lower.putSolid(cellFile, Qt::blue);

    m_board->state.settings.StyleName = QStringLiteral("Default");
    startGame(emptyBoard());
    QCOMPARE(m_board->probe.colourAt(0, 21), m_board->state.palette.GridColor);
    QCOMPARE(m_board->probe.colourAt(21, 21), m_board->state.palette.BackColor);

    m_board->state.settings.StyleName = QStringLiteral("default");
    startGame(emptyBoard());
    QCOMPARE(m_board->probe.colourAt(21, 21), value(Qt::blue));
}

void tst_styleImages::styleIsReadAtEveryNewGame()
{
    startGame(emptyBoard());
    QCOMPARE(m_board->probe.colourAt(21, 21), value(cellColour));
    // Replaces the file while its old image is in use. The redraw must still show the old colour,
    // and only the next attach the new one.
    m_board->style.putSolid(cellFile, Qt::green);
    m_board->painter.RedrawBoard();
    QCOMPARE(m_board->probe.colourAt(21, 21), value(cellColour));   // held until the next game
    startGame(emptyBoard());
    QCOMPARE(m_board->probe.colourAt(21, 21), value(Qt::green));
}

void tst_styleImages::copiesScheduleNoRepaint()
{
    startGame(anXInCellOneZero);
    // Runs the event loop until the redraw's own repaint has arrived. Counted later, it would look
    // like one caused by the copies.
    QTRY_VERIFY(m_board->probe.paints > 0);   // the clearing of the redraw reaches the screen
    const int paintsBefore = m_board->probe.paints;
    m_board->painter.DrawCell(1, 0);
    m_board->painter.HighlightCell(1, 0, m_board->state.palette.HighlightColor);
    // Delivers any repaint the two calls had scheduled, so an unchanged count means they scheduled
    // none.
    QCoreApplication::processEvents();
    QCOMPARE(m_board->probe.paints, paintsBefore);
    QCOMPARE(m_board->probe.colourAt(63, 21), value(xColour));
}

QTEST_MAIN(tst_styleImages)
#include "tst_styleImages.moc"
