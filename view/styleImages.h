#pragma once

#include "surfaceDrawing.h"

#include <QImage>
#include <QString>

#include <array>
#include <cstdint>

namespace modBoard {

// One bitmap of a style; a null Handle when nothing was loaded or loading failed.
struct StyleImage {
    QImage Handle;
    QString FileName;
};

enum StyleImageIndex { CellImage = 0, XImage = 1, OImage = 2, ObstacleImage = 3, HighlightImage = 4 };

// The style's five bitmaps, held in memory from one new game to the next. Being in memory
// already, they need no separate drawing context to be copied from.
extern std::array<StyleImage, 5> StyleImages;
// The edge of the square copied from every image: 0 until the first style is loaded.
extern int32_t StyleImageSize;

void LoadStyle(const QString &name);
void DrawEmptyCell(int16_t x, int16_t y);
void ReleaseStyle();

// Stretches image index onto cell (x, y) of the bound surface; false, drawing nothing,
// when that image is null so that the caller can draw the cell's content itself.
bool copyStyleImage(StyleImageIndex index, int16_t x, int16_t y, surfaceDrawing::RasterOp operation);

} // namespace modBoard
