#include "bmpFiles.h"
#include "view/boardPainter.h"
#include "boardText.h"
#include "core/modGame.h"
#include "recordingHooks.h"
#include "view/soundPlayer.h"
#include "specialFiles.h"
#include "view/bitmapStyle.h"
#include "view/styleSound.h"
#include "surfaceProbe.h"
#include "testStyleFolder.h"
#include "waveFiles.h"

#include <QBuffer>
#include <QDir>
#include <QSignalSpy>
#include <QTest>

#include <optional>


// Broken styles: a game in a style whose folder, files or file contents are missing or
// damaged is still played to its end, and the board shows the drawn style's picture of
// whatever could not be loaded. This program runs from a folder of its own with no styles
// beside it, so that it looks for them where an installed program does.
class tst_styleFaults : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup() { modBoard::ReleaseStyle(); }

    // First, while there is no styles folder at all.
    void missingStylesFolderShowsTheDrawnPicture();
    void brokenBitmapShowsTheDrawnCell_data();
    void brokenBitmapShowsTheDrawnCell();
    void brokenSoundLeavesTheGameAsItIs_data();
    void brokenSoundLeavesTheGameAsItIs();
};

namespace {

const QString styleName = QStringLiteral("tst_styleFaults");
const QColor cellColour(0xC8, 0x64, 0x32);
const QColor xColour(0x10, 0x20, 0xA0);
const QColor oColour(0x20, 0xA0, 0x10);
const QColor obstacleColour(0x80, 0x80, 0x00);

// A game as the board's click handler plays it, and the result box it ends with.
struct Game {
    QStringList board;
    int16_t cellsToWin;
    QList<QPoint> clicks;
    QString result;
    int sounds;   // one a click, and the win's or the tie's
};

// Obstacles at (2,2) and (6,1); X at (5,5) stands alone, O at (0,1) too, (7,7) stays
// free, a click on the obstacle is refused, and the first player's row 0 from (0,0) to
// (3,0) wins.
const Game win = {{"........", "......#.", "..#.....", "........", "........", "........", "........", "........"},
                  4,
                  {{0, 0}, {0, 1}, {1, 0}, {2, 2}, {1, 1}, {5, 5}, {2, 1}, {2, 0}, {6, 6}, {3, 0}},
                  QStringLiteral("box  won the game!"),
                  11};
const Game tie = {{"...", "...", "..."},
                  3,
                  {{0, 0}, {1, 0}, {2, 0}, {1, 1}, {0, 1}, {2, 1}, {1, 2}, {0, 2}, {2, 2}},
                  QStringLiteral("box It's a tie!"),
                  10};

QByteArray bitmapFile(int edge)
{
    QImage image(edge, edge, QImage::Format_RGB32);
    image.fill(Qt::black);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// Bytes that begin like the file they pretend to be and go on with anything.
QByteArray garbage(const char *magic)
{
    QByteArray bytes(magic);
    for (int i = 0; i < 4000; ++i)
        bytes += char(i * 37 + 11);
    return bytes;
}

void wireThePainter(RecordingHooks &recording)
{
    hooks.AttachBoard = [] {};
    hooks.RedrawBoard = modBoard::RedrawBoard;
    hooks.DrawCell = modBoard::DrawCell;
    hooks.HighlightCell = modBoard::HighlightCell;
    hooks.HighlightLine = modBoard::HighlightLine;
    hooks.RefreshBoard = modBoard::refreshBoard;
    hooks.PlayStyleSound = [&recording](const QString &file) {
        recording.calls << QStringLiteral("sound ") + file;
        modUtil::PlayStyleSound(file);
    };
}

// As the board's click handler does: a refused click plays "no.wav", an accepted one that
// leaves the game running passes the turn.
void click(QPoint cell)
{
    if (modGame::PlaceMark(int16_t(cell.x()), int16_t(cell.y())) == modGame::MarkRefused)
        hooks.PlayStyleSound(QStringLiteral("no.wav"));
    else if (state.game.GameActive)
        modGame::NextTurn();
}

// Plays the game in the style on a picture of 336 px, through PlaceMark with the real
// painter and sounds, and returns the final picture, repainted.
QImage playInStyle(const QString &style, const Game &game = win)
{
    RecordingHooks recording;
    wireThePainter(recording);
    state.settings.StyleName = style;
    state.settings.PlaySounds = true;
    SurfaceProbe probe;
    modBoard::AttachBoard(&probe.surface);
    setBoard(game.board);
    state.settings.CellsToWin = game.cellsToWin;
    state.game.FreeCells = int16_t(boardText().count(QLatin1Char('.')));
    state.game.GameActive = true;
    modBoard::RedrawBoard();
    for (const QPoint cell : game.clicks)
        click(cell);
    [&] {
        QVERIFY(!state.game.GameActive);
        QCOMPARE(recording.callsStartingWith(QStringLiteral("box ")), QStringList{game.result});
        QCOMPARE(recording.callsStartingWith(QStringLiteral("sound ")).size(), game.sounds);
    }();
    modBoard::RedrawBoard();
    return probe.surface.image().copy();
}

void putGoodStyle(TestStyleFolder &style)
{
    style.putSolid(QStringLiteral("cell.bmp"), cellColour);
    style.putSolid(QStringLiteral("x.bmp"), xColour);
    style.putSolid(QStringLiteral("o.bmp"), oColour);
    style.putSolid(QStringLiteral("obstacle.bmp"), obstacleColour);
    style.putSolid(QStringLiteral("highlight.bmp"), Qt::white);
}

// What takes the place of a good file: other bytes, no file at all, or no regular file.
struct Fault {
    QByteArray contents;                  // null: missing, unless special
    std::optional<SpecialFile> special = std::nullopt;
};

void putFault(TestStyleFolder &style, const QString &file, const Fault &fault)
{
    removeSpecialFile(style.path(file));
    if (fault.special)
        makeSpecialFile(*fault.special, style.path(file));
    else if (!fault.contents.isNull())
        style.putBytes(file, fault.contents);
}

// The faults every style file is tried with, besides those of its kind's contents.
QList<std::pair<const char *, Fault>> fileFaults()
{
    return {{"missing", {}},
            {"empty", {QByteArray("")}},
            {"a sparse file of 50 GB", {{}, SpecialFile::Sparse50GB}},
            {"a link to /dev/zero", {{}, SpecialFile::LinkToDevZero}},
            {"a FIFO", {{}, SpecialFile::Fifo}},
            {"a folder", {{}, SpecialFile::Folder}}};
}

// Cell (x, y)'s pixels, but its first row and column, where the drawn grid meets them.
QList<QPoint> cellPixels(QPoint cell)
{
    QList<QPoint> pixels;
    for (int dy = 1; dy < 42; ++dy)
        for (int dx = 1; dx < 42; ++dx)
            pixels << QPoint(cell.x() * 42 + dx, cell.y() * 42 + dy);
    return pixels;
}

} // namespace

Q_DECLARE_METATYPE(Fault)

void tst_styleFaults::initTestCase()
{
    QVERIFY(!QDir(QCoreApplication::applicationDirPath()).exists(QStringLiteral("styles")));
    QDir(stylesFolder()).removeRecursively();
}

void tst_styleFaults::cleanupTestCase()
{
    QDir(stylesFolder()).removeRecursively();
}

void tst_styleFaults::init()
{
    resetState();
}

void tst_styleFaults::missingStylesFolderShowsTheDrawnPicture()
{
    QVERIFY(!QDir(stylesFolder()).exists());
    const QImage drawn = playInStyle(QStringLiteral("Default"));
    QCOMPARE(playInStyle(styleName), drawn);
}

void tst_styleFaults::brokenBitmapShowsTheDrawnCell_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QPoint>("cell");           // a cell that shows the file
    QTest::addColumn<QString>("drawn");         // what of the drawn style's picture shows there
    QTest::addColumn<QColor>("elsewhere");      // what the rest of the cell shows
    const QColor back = surfaceDrawing::toQColor(rgbColor(31, 31, 31));
    struct Bitmap {
        const char *file;
        QPoint cell;
        const char *drawn;   // "cell": the whole cell; a colour: where it has that colour
        QColor ground;       // under the drawn content
        QColor padded;       // what a 1 x 1 bitmap's cell shows
    };
    const QList<Bitmap> bitmaps = {
        {"cell.bmp", {7, 7}, "cell", back, back},
        {"x.bmp", {5, 5}, "XColor", cellColour, back},
        {"o.bmp", {0, 1}, "OColor", cellColour, back},
        {"obstacle.bmp", {2, 2}, "ObstacleColor", cellColour, back},
        {"highlight.bmp", {1, 0}, "HighlightColor", xColour, xColour},   // white padding keeps the X
    };
    const QByteArray good = bitmapFile(140);
    QList<std::pair<const char *, Fault>> failures = fileFaults();
    const QByteArray rle8 = bmpFiles::filledRle(8, 140, 140);
    const QByteArray rle4 = bmpFiles::filledRle(4, 140, 140);
    failures << std::pair{"truncated", Fault{good.left(good.size() / 2)}} << std::pair{"garbage", Fault{garbage("BM")}}
             << std::pair{"RLE8 cut short", Fault{bmpFiles::rleBitmap(8, Qt::black, rle8.left(rle8.size() / 2))}}
             << std::pair{"RLE4 cut short", Fault{bmpFiles::rleBitmap(4, Qt::black, rle4.left(rle4.size() / 3))}}
             << std::pair{"RLE8 run past its row", Fault{bmpFiles::rleBitmap(8, Qt::black, "\xff\x01" + rle8)}}
             << std::pair{"RLE4 pixels skipped", Fault{bmpFiles::rleBitmap(4, Qt::black, QByteArray("\0\2\3\2", 4) + rle4)}};
    for (const Bitmap &bitmap : bitmaps) {
        const QString file = QLatin1String(bitmap.file);
        for (const auto &[failure, fault] : std::as_const(failures))
            QTest::newRow(qPrintable(file + QLatin1Char(' ') + QLatin1String(failure)))
                << file << fault << bitmap.cell << bitmap.drawn << bitmap.ground;
        // Loaded, so not drawn: the rest of the copied square shows the padding.
        QTest::newRow(qPrintable(file + QStringLiteral(" 1 x 1"))) << file << Fault{bitmapFile(1)} << bitmap.cell << ""
                                                                    << bitmap.padded;
        for (const int bits : {8, 4})
            QTest::newRow(qPrintable(file + QStringLiteral(" RLE%1 whole").arg(bits)))
                << file << Fault{bmpFiles::rleBitmap(bits, Qt::black)} << bitmap.cell << "" << QColor(Qt::black);
    }
}

void tst_styleFaults::brokenBitmapShowsTheDrawnCell()
{
    QFETCH(QString, file);
    QFETCH(Fault, fault);
    QFETCH(QPoint, cell);
    QFETCH(QString, drawn);
    QFETCH(QColor, elsewhere);
    const Palette palette = state.palette;
    const QImage drawnPicture = playInStyle(QStringLiteral("Default"));
    const QMap<QString, uint32_t> colours = {{"XColor", palette.XColor}, {"OColor", palette.OColor},
                                             {"ObstacleColor", palette.ObstacleColor},
                                             {"HighlightColor", palette.HighlightColor}};
    TestStyleFolder style(styleName);
    putGoodStyle(style);
    putFault(style, file, fault);

    const QImage picture = playInStyle(styleName);

    for (const QPoint pixel : cellPixels(cell)) {
        const QRgb drawnPixel = drawnPicture.pixel(pixel);
        const bool drawnThere = drawn == QLatin1String("cell") ||
                                (colours.contains(drawn) && drawnPixel == surfaceDrawing::toQColor(colours[drawn]).rgb());
        const QRgb expected = drawnThere ? drawnPixel : elsewhere.rgb();
        QVERIFY2(picture.pixel(pixel) == expected, qPrintable(QStringLiteral("(%1, %2)").arg(pixel.x()).arg(pixel.y())));
    }
}

void tst_styleFaults::brokenSoundLeavesTheGameAsItIs_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<Fault>("fault");
    QList<std::pair<const char *, Fault>> failures = fileFaults();
    failures << std::pair{"garbage", Fault{garbage("RIFF")}} << std::pair{"cut short", Fault{waveFiles::cutShort()}};
    for (const QString file : {"mark.wav", "win.wav", "lose.wav", "no.wav"})
        for (const auto &[failure, fault] : std::as_const(failures))
            QTest::newRow(qPrintable(file + QLatin1Char(' ') + QLatin1String(failure))) << file << fault;
}

void tst_styleFaults::brokenSoundLeavesTheGameAsItIs()
{
    QFETCH(QString, file);
    QFETCH(Fault, fault);
    TestStyleFolder style(styleName);
    putGoodStyle(style);
    const QImage won = playInStyle(styleName, win);
    const QImage tied = playInStyle(styleName, tie);
    putFault(style, file, fault);
    QSignalSpy requests(&modUtil::soundPlayer(), &SoundPlayer::playRequested);

    QCOMPARE(playInStyle(styleName, win), won);
    QCOMPARE(playInStyle(styleName, tie), tied);
    QCOMPARE(requests.size(), win.sounds + tie.sounds);
    QVERIFY(requests.contains({style.path(file)}));
}

QTEST_MAIN(tst_styleFaults)
#include "tst_styleFaults.moc"
