// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include <array>
#include <cstdint>

// One bitmap of a style; a null Handle when nothing was loaded or loading failed.
struct StyleImage {
    QImage Handle;
    QString FileName;
};

enum StyleImageIndex { CellImage = 0, XImage = 1, OImage = 2, ObstacleImage = 3, HighlightImage = 4 };

// A bitmap style's five images, loaded from its folder and held in memory from one new game
// to the next. Being in memory already, they need no separate drawing context to be copied from.
class BitmapStyle {
public:
    explicit BitmapStyle(QString stylesFolder);

    // Loads the five images of the named style. Where a bitmap is smaller than the copied
    // square, the rest shows the background, or white for the highlight, whose AND then
    // leaves the cell as it is.
    void LoadStyle(const QString &name, QColor background);
    void ReleaseStyle();

    const QImage &image(StyleImageIndex index) const { return StyleImages[size_t(index)].Handle; }
    // The edge of the square copied from every image: 0 until the first style is loaded.
    int32_t imageSize() const { return StyleImageSize; }

private:
    QString m_stylesFolder;
    std::array<StyleImage, 5> StyleImages;
    int32_t StyleImageSize = 0;
};
