#include "stylefiles/styleBitmap.h"

#include <QDir>
#include <QImage>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

// Whether the marks, the obstacle and the highlight of the Contrast and Neon styles can be
// told apart by lightness alone, which is what a player with low vision (or a colour-blind
// one) can rely on: WCAG's contrast ratio, (L1 + 0.05) / (L2 + 0.05) of two relative
// luminances, measured on the generated bitmaps as the game loads them.
class tst_styleContrast : public QObject {
    Q_OBJECT
private slots:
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
// WCAG asks a focus indicator to change by 3:1, pixel for pixel between the two states,
// over at least the area of a 2 px line round the component. A square of an 8 x 8 board in
// the game's window is about 42 px wide, so that is a frame a twentieth of its edge wide:
// 19 % of the square.
constexpr double highlightShare = 1 - 0.9 * 0.9;

QImage styleImage(const QString &style, const QString &file)
{
    return loadStyleBitmap(QDir(QStringLiteral(KRELLUM_STYLES_DIR)).filePath(style + QLatin1Char('/') + file), Qt::white);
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

// What the game shows where the highlight lies over an image: the bitwise AND of the two.
QImage underHighlight(QImage image, const QImage &highlight)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, image.pixel(x, y) & highlight.pixel(x, y));
    return image;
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
            ratios.push_back(contrastRatio(luminance(before.pixel(x, y)), luminance(after.pixel(x, y))));
    const auto reached = ratios.begin() + qsizetype(share * double(ratios.size()));
    std::nth_element(ratios.begin(), reached, ratios.end(), std::greater<>());
    return *reached;
}

} // namespace

void tst_styleContrast::contentStandsOutFromGround_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("content");
    QTest::addColumn<bool>("highlighted");
    QTest::addColumn<double>("minimum");
    // Contrast is made for low vision and held to the figure for text; Neon, made for its
    // look, to the one for pictures.
    const std::pair<const char *, double> styles[] = {{"Contrast", strictRatio}, {"Neon", graphicRatio}};
    for (const auto &[style, minimum] : styles)
        for (const char *content : {"x.bmp", "o.bmp", "obstacle.bmp"})
            for (const bool highlighted : {false, true})
                QTest::addRow("%s %s%s", style, content, highlighted ? " highlighted" : "")
                    << QString::fromLatin1(style) << QString::fromLatin1(content) << highlighted << minimum;
}

// On the winning line both the content and the cell it is compared with lie under the
// highlight, which must not swallow the mark.
void tst_styleContrast::contentStandsOutFromGround()
{
    QFETCH(QString, style);
    QFETCH(QString, content);
    QFETCH(bool, highlighted);
    QFETCH(double, minimum);
    QImage cell = styleImage(style, QStringLiteral("cell.bmp"));
    QImage image = styleImage(style, content);
    const QImage highlight = styleImage(style, QStringLiteral("highlight.bmp"));
    QVERIFY(!cell.isNull() && !image.isNull() && !highlight.isNull());
    if (highlighted) {
        cell = underHighlight(cell, highlight);
        image = underHighlight(image, highlight);
    }
    const Ink ink = inkOn(image, cell);
    QVERIFY2(ink.share >= minimumInkShare, qPrintable(QStringLiteral("ink on %1 of the square").arg(ink.share, 0, 'f', 3)));
    QVERIFY2(ink.ratio >= minimum, qPrintable(QStringLiteral("%1:1").arg(ink.ratio, 0, 'f', 2)));
}

void tst_styleContrast::highlightStandsOut_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("content");
    for (const char *style : {"Contrast", "Neon"})
        for (const char *content : {"cell.bmp", "x.bmp", "o.bmp", "obstacle.bmp"})
            QTest::addRow("%s %s", style, content) << QString::fromLatin1(style) << QString::fromLatin1(content);
}

// Walnut's golden tint, which changes the hue far more than the lightness, reaches about
// 1.07:1 here; these styles are for players who cannot count on hue.
void tst_styleContrast::highlightStandsOut()
{
    QFETCH(QString, style);
    QFETCH(QString, content);
    const QImage image = styleImage(style, content);
    const QImage highlight = styleImage(style, QStringLiteral("highlight.bmp"));
    QVERIFY(!image.isNull() && !highlight.isNull());
    const double ratio = ratioReachedBy(highlightShare, image, underHighlight(image, highlight));
    QVERIFY2(ratio >= graphicRatio, qPrintable(QStringLiteral("%1:1").arg(ratio, 0, 'f', 2)));
}

QTEST_MAIN(tst_styleContrast)
#include "tst_styleContrast.moc"
