// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "boardText.h"
#include "surfaceProbe.h"
#include "view/boardPainter.h"

#include <QImage>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

// Whether a player can tell the marks and the obstacle of every bundled style apart on the
// board as the game paints it, down to the 7-pixel squares of a 48 x 48 board in the window's
// designed size: by shape, not by colour alone, and by lightness, which is what a player
// with low vision (or a colour-blind one) can rely on. Lightness is measured as WCAG's
// contrast ratio, (L1 + 0.05) / (L2 + 0.05) of two relative luminances.
class tst_styleContrast : public QObject {
    Q_OBJECT
private slots:
    void contentsDifferInShape_data();
    void contentsDifferInShape();
    void contentStandsOutFromGround_data();
    void contentStandsOutFromGround();
    void highlightStandsOut_data();
    void highlightStandsOut();
};

namespace {

// WCAG's figures: 7:1 for text at its strictest level, 3:1 for the shapes in a picture
// that one needs to see to use it.
constexpr double strictRatio = 7;
constexpr double graphicRatio = 3;
// Ink on less than a tenth of the square is too small or too thin a mark to make out.
constexpr double minimumInkShare = 0.1;
// Two shapes that share more than three quarters of what either covers read as one.
constexpr double minimumShapeDifference = 0.25;
// WCAG asks a focus indicator to change by 3:1, pixel for pixel between the two states,
// over at least the area of a 2 px line round the component. A square of an 8 x 8 board in
// the game's window is about 42 px wide, so that is a frame a twentieth of its edge wide:
// 19 % of the square.
constexpr double highlightShare = 1 - 0.9 * 0.9;

// The sizes a player meets most: a 48 x 48, a 24 x 24 and an 8 x 8 board in the window's
// designed size.
const int commonSizes[] = {7, 14, 43};

const char *const bundledStyles[] = {"Walnut", "Neon", "Contrast"};

// What a square holds, in the order of the board painted below.
enum Content { Empty, X, O, Obstacle };

// The four squares of a style as the game paints them on squares of the given size,
// highlighted as on a winning line or not.
std::vector<QImage> paintedSquares(const QString &style, int size, bool highlighted)
{
    State state;
    state.settings.StyleName = style;
    SurfaceProbe probe(state, 4 * size, size);
    BoardPainter painter(state, QStringLiteral(KRELLUM_STYLES_DIR));
    painter.AttachBoard(&probe.surface);
    setBoard(state, {QStringLiteral(".XO#")});
    painter.RedrawBoard();
    std::vector<QImage> squares;
    for (int16_t x = 0; x < 4; ++x) {
        if (highlighted)
            painter.HighlightCell(x, 0, state.palette.HighlightColor);
        squares.push_back(probe.surface.image().copy(x * size, 0, size, size));
    }
    return squares;
}

double linearChannel(int value)
{
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(QRgb pixel)
{
    return 0.2126 * linearChannel(qRed(pixel)) + 0.7152 * linearChannel(qGreen(pixel)) + 0.0722 * linearChannel(qBlue(pixel));
}

double contrastRatio(double luminance1, double luminance2)
{
    return (std::max(luminance1, luminance2) + 0.05) / (std::min(luminance1, luminance2) + 0.05);
}

double contrastRatio(QRgb pixel1, QRgb pixel2)
{
    return contrastRatio(luminance(pixel1), luminance(pixel2));
}

// What a player sees of a content: the pixels that stand out from the empty square beneath
// by at least the figure for pictures, one flag a pixel.
std::vector<bool> silhouette(const QImage &content, const QImage &cell)
{
    std::vector<bool> inked;
    for (int y = 0; y < cell.height(); ++y)
        for (int x = 0; x < cell.width(); ++x)
            inked.push_back(contrastRatio(content.pixel(x, y), cell.pixel(x, y)) >= graphicRatio);
    return inked;
}

double share(const std::vector<bool> &pixels)
{
    return double(std::count(pixels.begin(), pixels.end(), true)) / double(pixels.size());
}

// The share of the pixels that either silhouette covers which only one of them covers.
double shapeDifference(const std::vector<bool> &one, const std::vector<bool> &other)
{
    int either = 0;
    int onlyOne = 0;
    for (size_t i = 0; i < one.size(); ++i) {
        either += one[i] || other[i];
        onlyOne += one[i] != other[i];
    }
    return either == 0 ? 0 : double(onlyOne) / either;
}

struct Ink {
    double share = 0;   // of the square's pixels
    double ratio = 1;   // against the ground beneath it
};

// A mark's ink is every pixel in which it differs from the cell, and its colour the mean
// luminance of those pixels; the ground's colour is the mean luminance of the cell's pixels
// in the same places, whatever the rest of the cell looks like. Antialiased edges and halos
// count as ink, so a mark passes only when it is dark (or bright) through most of what it
// adds to the square, and a mark drawn in a grey near the cell's fails however large it is.
Ink inkOn(const QImage &content, const QImage &cell)
{
    double ink = 0;
    double ground = 0;
    int count = 0;
    for (int y = 0; y < cell.height(); ++y) {
        for (int x = 0; x < cell.width(); ++x) {
            const QRgb mark = content.pixel(x, y);
            const QRgb under = cell.pixel(x, y);
            if (mark != under) {
                ink += luminance(mark);
                ground += luminance(under);
                ++count;
            }
        }
    }
    if (count == 0)
        return {};
    return {double(count) / (cell.width() * cell.height()), contrastRatio(ink / count, ground / count)};
}

// The contrast ratio between the two states of a square that at least the given share of
// its pixels reach, each pixel compared with itself.
double ratioReachedBy(double share, const QImage &before, const QImage &after)
{
    std::vector<double> ratios;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            ratios.push_back(contrastRatio(before.pixel(x, y), after.pixel(x, y)));
    const auto reached = ratios.begin() + qsizetype(share * double(ratios.size()));
    std::nth_element(ratios.begin(), reached, ratios.end(), std::greater<>());
    return *reached;
}

QString percent(double share)
{
    return QStringLiteral("%1 %").arg(100 * share, 0, 'f', 0);
}

} // namespace

void tst_styleContrast::contentsDifferInShape_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("highlighted");
    std::vector<int> sizes;
    for (int size = 7; size <= 48; ++size)
        sizes.push_back(size);
    sizes.insert(sizes.end(), {64, 100, 140, 211});
    for (const char *style : bundledStyles)
        for (const int size : sizes)
            for (const bool highlighted : {false, true})
                QTest::addRow("%s %d px%s", style, size, highlighted ? " highlighted" : "")
                    << QString::fromLatin1(style) << size << highlighted;
}

// The X, the O and the obstacle each cover enough of the square to be made out, and each
// covers a good share that the others leave free: a player who cannot tell their colours
// apart still tells them by their outlines, at every square size from a 48 x 48 board's up.
void tst_styleContrast::contentsDifferInShape()
{
    QFETCH(QString, style);
    QFETCH(int, size);
    QFETCH(bool, highlighted);
    const std::vector<QImage> squares = paintedSquares(style, size, highlighted);
    const std::vector<bool> x = silhouette(squares[X], squares[Empty]);
    const std::vector<bool> o = silhouette(squares[O], squares[Empty]);
    const std::vector<bool> obstacle = silhouette(squares[Obstacle], squares[Empty]);
    for (const auto &[name, shape] : {std::pair{"X", &x}, std::pair{"O", &o}, std::pair{"obstacle", &obstacle}})
        QVERIFY2(share(*shape) >= minimumInkShare, qPrintable(QStringLiteral("%1 on %2").arg(name, percent(share(*shape)))));
    for (const auto &[names, difference] : {std::pair{"X and O", shapeDifference(x, o)},
                                            std::pair{"obstacle and X", shapeDifference(obstacle, x)},
                                            std::pair{"obstacle and O", shapeDifference(obstacle, o)}})
        QVERIFY2(difference >= minimumShapeDifference,
                 qPrintable(QStringLiteral("%1 differ in %2").arg(QLatin1String(names), percent(difference))));
}

void tst_styleContrast::contentStandsOutFromGround_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("content");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("highlighted");
    QTest::addColumn<double>("minimum");
    // Contrast is made for low vision and held to the figure for text; the others, made for
    // their look, to the one for pictures.
    for (const char *style : bundledStyles) {
        const double minimum = QLatin1String(style) == QLatin1String("Contrast") ? strictRatio : graphicRatio;
        for (const auto &[content, name] : {std::pair{X, "X"}, std::pair{O, "O"}, std::pair{Obstacle, "obstacle"}})
            for (const int size : commonSizes)
                for (const bool highlighted : {false, true})
                    QTest::addRow("%s %s %d px%s", style, name, size, highlighted ? " highlighted" : "")
                        << QString::fromLatin1(style) << int(content) << size << highlighted << minimum;
    }
}

// On the winning line both the content and the cell it is compared with lie under the
// highlight, which must not swallow the mark.
void tst_styleContrast::contentStandsOutFromGround()
{
    QFETCH(QString, style);
    QFETCH(int, content);
    QFETCH(int, size);
    QFETCH(bool, highlighted);
    QFETCH(double, minimum);
    const std::vector<QImage> squares = paintedSquares(style, size, highlighted);
    const Ink ink = inkOn(squares[size_t(content)], squares[Empty]);
    QVERIFY2(ink.share >= minimumInkShare, qPrintable(QStringLiteral("ink on %1 of the square").arg(percent(ink.share))));
    QVERIFY2(ink.ratio >= minimum, qPrintable(QStringLiteral("%1:1").arg(ink.ratio, 0, 'f', 2)));
}

void tst_styleContrast::highlightStandsOut_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("content");
    QTest::addColumn<int>("size");
    for (const char *style : {"Contrast", "Neon"})
        for (const auto &[content, name] : {std::pair{Empty, "empty"}, std::pair{X, "X"}, std::pair{O, "O"},
                                            std::pair{Obstacle, "obstacle"}})
            for (const int size : commonSizes)
                QTest::addRow("%s %s %d px", style, name, size) << QString::fromLatin1(style) << int(content) << size;
}

// Walnut's golden tint, which changes the hue far more than the lightness, reaches about
// 1.07:1 here; these styles are for players who cannot count on hue.
void tst_styleContrast::highlightStandsOut()
{
    QFETCH(QString, style);
    QFETCH(int, content);
    QFETCH(int, size);
    const QImage plain = paintedSquares(style, size, false)[size_t(content)];
    const QImage highlighted = paintedSquares(style, size, true)[size_t(content)];
    const double ratio = ratioReachedBy(highlightShare, plain, highlighted);
    QVERIFY2(ratio >= graphicRatio, qPrintable(QStringLiteral("%1:1").arg(ratio, 0, 'f', 2)));
}

QTEST_MAIN(tst_styleContrast)
#include "tst_styleContrast.moc"
