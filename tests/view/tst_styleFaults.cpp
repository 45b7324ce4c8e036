// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "stylefiles/bmpFiles.h"
#include "boardText.h"
#include "core/modGame.h"
#include "core/styleFileNames.h"
#include "paintingHost.h"
#include "stylefiles/unusualFiles.h"
#include "surfaceProbe.h"
#include "stylefiles/testStyleFolder.h"
#include "stylefiles/waveFiles.h"

#include <QBuffer>
#include <QTest>

#include <optional>

// Broken styles: a game in a style whose folder, files or file contents are missing or
// damaged is still played to its end, and the board shows the drawn style's picture of
// whatever could not be loaded.
class tst_styleFaults : public QObject {
    Q_OBJECT
private slots:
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

// A black 140 x 140 bitmap of 16 or 32 bits in bit fields under OS/2's 64-byte header, whose
// masks follow the header, as Qt's reader reads them, or are missing: the reader then takes
// the first pixels for the masks and leaves a row undefined.
QByteArray os2BitFields(int bits, bool withMasks)
{
    const bmpFiles::Picture black{140, 140, QList<QRgb>(140 * 140, qRgb(0, 0, 0))};
    const bmpFiles::Masks rgb565 = {0xF800, 0x07E0, 0x001F};
    bmpFiles::Bitmap bitmap = bmpFiles::direct(black, bits, bmpFiles::Rows::BottomUp, bits == 16 ? rgb565 : bmpFiles::xrgb);
    bitmap.header = bmpFiles::Header::Os2v2;
    bitmap.masksAfterHeader = withMasks;
    return bmpFiles::file(bitmap);
}

// Bytes that begin like the file they pretend to be and go on with anything.
QByteArray garbage(const char *magic)
{
    QByteArray bytes(magic);
    for (int i = 0; i < 4000; ++i)
        bytes += char(i * 37 + 11);
    return bytes;
}

// How a game went: its picture at the end, repainted, and what the game asked of the rest of
// the program: its result boxes and the style's sounds it played.
struct Played {
    QImage picture;
    bool ended = false;
    QStringList results;
    QStringList sounds;

    // Whether the game ended as it should have, with its box and a sound a click.
    bool endedAs(const Game &game) const
    {
        return ended && results == QStringList{game.result} && sounds.size() == game.sounds;
    }
};

// Plays the game in the style on a picture of 336 px, click by click, with the real painter
// and sounds.
Played playInStyle(const QString &stylesFolder, const QString &style, const Game &game = win)
{
    State state = drawnStyleState();
    state.settings.StyleName = style;
    state.settings.PlaySounds = true;
    SurfaceProbe probe(state);
    PaintingHost host(state, stylesFolder, &probe.surface);
    host.AttachBoard();
    setBoard(state, game.board);
    state.settings.CellsToWin = game.cellsToWin;
    state.game.FreeCells = int16_t(boardText(state).count(QLatin1Char('.')));
    state.game.GameActive = true;
    host.RedrawBoard();
    for (const QPoint cell : game.clicks)
        modGame::chooseSquare(state, host, int16_t(cell.x()), int16_t(cell.y()));
    host.RedrawBoard();
    return {probe.surface.image().copy(), !state.game.GameActive, host.callsStartingWith(QStringLiteral("box ")),
            host.callsStartingWith(QStringLiteral("sound "))};
}

void putGoodStyle(TestStyleFolder &style)
{
    style.putSolidStyle({cellColour, xColour, oColour, obstacleColour});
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

void tst_styleFaults::missingStylesFolderShowsTheDrawnPicture()
{
    const QString nowhere = TestStyles().path();   // gone again at once
    const Played drawn = playInStyle(nowhere, QStringLiteral("Default"));
    const Played styled = playInStyle(nowhere, styleName);
    QVERIFY(drawn.endedAs(win) && styled.endedAs(win));
    QCOMPARE(styled.picture, drawn.picture);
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
        std::string_view file;
        QPoint cell;
        const char *drawn;   // "cell": the whole cell; a colour: where it has that colour
        QColor ground;       // under the drawn content
        QColor padded;       // what a 1 x 1 bitmap's cell shows
    };
    const QList<Bitmap> bitmaps = {
        {styleFiles::Cell, {7, 7}, "cell", back, back},
        {styleFiles::X, {5, 5}, "XColor", cellColour, back},
        {styleFiles::O, {0, 1}, "OColor", cellColour, back},
        {styleFiles::Obstacle, {2, 2}, "ObstacleColor", cellColour, back},
        {styleFiles::Highlight, {1, 0}, "HighlightColor", xColour, xColour},   // white padding keeps the X
    };
    const QByteArray good = bitmapFile(140);
    QList<std::pair<const char *, Fault>> failures = fileFaults();
    const QByteArray rle8 = bmpFiles::filledRle(8, 140, 140);
    const QByteArray rle4 = bmpFiles::filledRle(4, 140, 140);
    failures << std::pair{"truncated", Fault{good.left(good.size() / 2)}} << std::pair{"garbage", Fault{garbage("BM")}}
             << std::pair{"RLE8 cut short", Fault{bmpFiles::rleBitmap(8, Qt::black, rle8.left(rle8.size() / 2))}}
             << std::pair{"RLE4 cut short", Fault{bmpFiles::rleBitmap(4, Qt::black, rle4.left(rle4.size() / 3))}}
             << std::pair{"RLE8 run past its row", Fault{bmpFiles::rleBitmap(8, Qt::black, "\xff\x01" + rle8)}}
             << std::pair{"RLE4 pixels skipped", Fault{bmpFiles::rleBitmap(4, Qt::black, QByteArray("\0\2\3\2", 4) + rle4)}}
             << std::pair{"OS/2 header, 16 bits in bit fields without masks", Fault{os2BitFields(16, false)}}
             << std::pair{"OS/2 header, 32 bits in bit fields without masks", Fault{os2BitFields(32, false)}};
    for (const Bitmap &bitmap : bitmaps) {
        const QString file = styleFiles::name(bitmap.file);
        for (const auto &[failure, fault] : std::as_const(failures))
            QTest::newRow(qPrintable(file + QLatin1Char(' ') + QLatin1String(failure)))
                << file << fault << bitmap.cell << bitmap.drawn << bitmap.ground;
        // Loaded, so not drawn: the rest of the copied square shows the padding.
        QTest::newRow(qPrintable(file + QStringLiteral(" 1 x 1"))) << file << Fault{bitmapFile(1)} << bitmap.cell << ""
                                                                    << bitmap.padded;
        for (const int bits : {8, 4})
            QTest::newRow(qPrintable(file + QStringLiteral(" RLE%1 whole").arg(bits)))
                << file << Fault{bmpFiles::rleBitmap(bits, Qt::black)} << bitmap.cell << "" << QColor(Qt::black);
        for (const int bits : {16, 32})
            QTest::newRow(qPrintable(file + QStringLiteral(" OS/2 header, %1 bits in bit fields").arg(bits)))
                << file << Fault{os2BitFields(bits, true)} << bitmap.cell << "" << QColor(Qt::black);
    }
}

void tst_styleFaults::brokenBitmapShowsTheDrawnCell()
{
    QFETCH(QString, file);
    QFETCH(Fault, fault);
    QFETCH(QPoint, cell);
    QFETCH(QString, drawn);
    QFETCH(QColor, elsewhere);
    const Palette palette;
    TestStyles styles;
    const Played drawnGame = playInStyle(styles.path(), QStringLiteral("Default"));
    const QImage &drawnPicture = drawnGame.picture;
    const QMap<QString, uint32_t> colours = {{"XColor", palette.XColor}, {"OColor", palette.OColor},
                                             {"ObstacleColor", palette.ObstacleColor},
                                             {"HighlightColor", palette.HighlightColor}};
    TestStyleFolder style(styles.path(), styleName);
    putGoodStyle(style);
    putFault(style, file, fault);

    const Played game = playInStyle(styles.path(), styleName);

    QVERIFY(game.endedAs(win));
    const QImage &picture = game.picture;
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
    for (const std::string_view sound : styleFiles::Sounds) {
        const QString file = styleFiles::name(sound);
        for (const auto &[failure, fault] : std::as_const(failures))
            QTest::newRow(qPrintable(file + QLatin1Char(' ') + QLatin1String(failure))) << file << fault;
    }
}

void tst_styleFaults::brokenSoundLeavesTheGameAsItIs()
{
    QFETCH(QString, file);
    QFETCH(Fault, fault);
    TestStyles styles;
    TestStyleFolder style(styles.path(), styleName);
    putGoodStyle(style);
    const Played won = playInStyle(styles.path(), styleName, win);
    const Played tied = playInStyle(styles.path(), styleName, tie);
    putFault(style, file, fault);

    const Played wonAgain = playInStyle(styles.path(), styleName, win);
    const Played tiedAgain = playInStyle(styles.path(), styleName, tie);

    QVERIFY(wonAgain.endedAs(win) && tiedAgain.endedAs(tie));
    QCOMPARE(wonAgain.picture, won.picture);
    QCOMPARE(tiedAgain.picture, tied.picture);
    // The broken file was among the sounds the games played, so its fault was met.
    QVERIFY((wonAgain.sounds + tiedAgain.sounds).contains(QStringLiteral("sound ") + file));
}

QTEST_MAIN(tst_styleFaults)
#include "tst_styleFaults.moc"
