// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

// Writes the bundled style folders, one per style, into the folder given as the only
// argument: five bitmaps and four wave files each, all made by this program.

#include "core/styleFileNames.h"
#include "artwork/styleArt.h"

#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

bool writeFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

bool writeStyle(const QDir &styles, const StyleArt &art)
{
    if (!styles.mkpath(art.name))
        return false;
    const QDir folder(styles.filePath(art.name));
    const std::pair<std::string_view, const QImage &> bitmaps[] = {
        {styleFiles::Cell, art.cell}, {styleFiles::X, art.x}, {styleFiles::O, art.o},
        {styleFiles::Obstacle, art.obstacle}, {styleFiles::Highlight, art.highlight}};
    const std::pair<std::string_view, const QByteArray &> sounds[] = {
        {styleFiles::Mark, art.mark}, {styleFiles::Win, art.win}, {styleFiles::Lose, art.lose}, {styleFiles::No, art.no}};
    for (const auto &[name, image] : bitmaps)
        if (!image.convertToFormat(QImage::Format_RGB888).save(folder.filePath(styleFiles::name(name)), "BMP"))
            return false;
    for (const auto &[name, sound] : sounds)
        if (!writeFile(folder.filePath(styleFiles::name(name)), sound))
            return false;
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s STYLES-FOLDER\n", argv[0]);
        return 2;
    }
    const QDir styles(QString::fromLocal8Bit(argv[1]));
    for (const StyleArt &art : {walnutStyle(), neonStyle(), contrastStyle()}) {
        if (!writeStyle(styles, art)) {
            std::fprintf(stderr, "could not write the style %s\n", qPrintable(art.name));
            return 1;
        }
    }
    return 0;
}
