/*
 * Holds the bitmaps of the current style and copies them onto board cells. LoadStyle fills the
 * shared array, copyStyleImage stretches one entry onto a cell, and a null entry makes it return
 * false so that the drawn style can step in.
 */
#include "styleImages.h"

#include "boardPainter.h"
#include "boardSurface.h"
#include "defaultStyle.h"
#include "modDefs.h"
#include "styleBitmap.h"
#include "styleFolder.h"

namespace modBoard {

std::array<StyleImage, 5> StyleImages;
int32_t StyleImageSize = 0;

namespace {

// Same order as StyleImageIndex, which indexes the loaded images.
constexpr std::array<const char *, 5> fileNames = {"cell.bmp", "x.bmp", "o.bmp", "obstacle.bmp", "highlight.bmp"};

// What shows where a bitmap is smaller than the copied square: the board's background,
// or white for the highlight, whose AND then leaves the cell as it is.
QColor paddingFor(size_t index)
{
    if (index == HighlightImage)
        return Qt::white;
    // Becomes part of the image at loading; a later BackColor shows in the padding only after
    // another LoadStyle.
    return surfaceDrawing::toQColor(state.palette.BackColor);
}

} // namespace

void LoadStyle(const QString &name)
{
    const QString folder = stylesFolder() + QLatin1Char('/') + name + QLatin1Char('/');
    for (size_t i = 0; i < StyleImages.size(); ++i) {
        StyleImage &image = StyleImages[i];
        image.FileName = QLatin1String(fileNames[i]);
        // A failed load stores a null image, so nothing of the previous style remains in that
        // slot.
        image.Handle = loadStyleBitmap(folder + image.FileName, paddingFor(i));
    }
    StyleImageSize = styleBitmapEdge;
}

void DrawEmptyCell(int16_t x, int16_t y)
{
    if (!BoardPicture)
        return;
    if (!copyStyleImage(CellImage, x, y, surfaceDrawing::RasterOp::SourceCopy))
        defaultStyle::emptyCell(*BoardPicture, x, y);
}

void ReleaseStyle()
{
    for (StyleImage &image : StyleImages)
        image.Handle = QImage();
}

bool copyStyleImage(StyleImageIndex index, int16_t x, int16_t y, surfaceDrawing::RasterOp operation)
{
    const QImage &image = StyleImages[size_t(index)].Handle;
    if (image.isNull() || !BoardPicture)
        return false;
    const int16_t c = state.metrics.CellSize;
    const QRect cell(int16_t(x * c), int16_t(y * c), c, c);
    // At CellSize 35, cell (2, 1) receives the 140-pixel square shrunk to 35 pixels at (70, 35).
    surfaceDrawing::stretchCopy(*BoardPicture, image, StyleImageSize, cell, operation);
    return true;
}

} // namespace modBoard
