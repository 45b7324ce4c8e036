// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "view/bitmapStyle.h"

#include "core/styleFileNames.h"
#include "stylefiles/styleBitmap.h"
#include "stylefiles/styleFolder.h"

#include <utility>

// Fills a fixed set of image slots from one style's files. LoadStyle overwrites every slot, so it
// needs no ReleaseStyle before it.
BitmapStyle::BitmapStyle(QString stylesFolder)
    : m_stylesFolder(std::move(stylesFolder))
{
}

void BitmapStyle::LoadStyle(const QString &name, QColor background)
{
    for (size_t i = 0; i < StyleImages.size(); ++i) {
        StyleImage &image = StyleImages[i];
        // The slot number is also the index into styleFiles::Bitmaps, so both must keep the order
        // of StyleImageIndex.
        image.FileName = styleFiles::name(styleFiles::Bitmaps[i]);
        const QColor padding = i == HighlightImage ? QColor(Qt::white) : background;
        image.Handle = loadStyleBitmap(styleFilePath(m_stylesFolder, name, image.FileName), padding);
    }
    // ReleaseStyle leaves this size set, so only a null Handle tells that an image is absent.
    StyleImageSize = styleBitmapEdge;
}

void BitmapStyle::ReleaseStyle()
{
    for (StyleImage &image : StyleImages)
        image.Handle = QImage();
}
