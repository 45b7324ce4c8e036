// Writes the bundled style folders, one per style, into the folder given as the only
// argument: five bitmaps and four wave files each, all made by this program.

#include "styleArt.h"

#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

// Makes each style's pictures and sounds in memory, then writes them out as a folder named after
// the style. main passes the styles one by one to writeStyle, which saves the bitmaps through
// QImage and the sounds through writeFile. The first failure ends the run with exit code 1 and
// leaves behind what was written before it.
bool writeFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

bool writeStyle(const QDir &styles, const StyleArt &art)
{
    // mkpath also succeeds when the folder is already there, so a second run overwrites the files
    // in place.
    if (!styles.mkpath(art.name))
        return false;
    const QDir folder(styles.filePath(art.name));
    const std::pair<const char *, const QImage &> bitmaps[] = {
        {"cell.bmp", art.cell}, {"x.bmp", art.x}, {"o.bmp", art.o}, {"obstacle.bmp", art.obstacle}, {"highlight.bmp", art.highlight}};
    const std::pair<const char *, const QByteArray &> sounds[] = {
        {"mark.wav", art.mark}, {"win.wav", art.win}, {"lose.wav", art.lose}, {"no.wav", art.no}};
    // RGB888 has no alpha channel, so the bitmaps are saved with 24 bits a pixel whatever format
    // they were drawn in.
    for (const auto &[name, image] : bitmaps)
        if (!image.convertToFormat(QImage::Format_RGB888).save(folder.filePath(QLatin1String(name)), "BMP"))
            return false;
    for (const auto &[name, sound] : sounds)
        if (!writeFile(folder.filePath(QLatin1String(name)), sound))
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
