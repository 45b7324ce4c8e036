#pragma once

#include "styleFolder.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>

// A style folder made by a test, beside the test program where the game looks for its
// styles, and removed again when the test is done with it.
class TestStyleFolder {
public:
    // The styles folder is chosen once per run: it has to exist before anything asks.
    static void prepareStylesFolder()
    {
        QDir(QCoreApplication::applicationDirPath()).mkpath(QStringLiteral("styles"));
    }

    explicit TestStyleFolder(const QString &name)
        : m_folder(stylesFolder() + QLatin1Char('/') + name)
    {
        QDir(m_folder).removeRecursively();
        QDir().mkpath(m_folder);
    }

    ~TestStyleFolder() { QDir(m_folder).removeRecursively(); }

    void putSolid(const QString &file, QColor colour, int edge = 140)
    {
        QImage image(edge, edge, QImage::Format_RGB32);
        image.fill(colour);
        putImage(file, image);
    }

    void putImage(const QString &file, const QImage &image) { image.save(path(file), "BMP"); }

    void putBytes(const QString &file, const QByteArray &bytes)
    {
        QFile out(path(file));
        if (out.open(QIODevice::WriteOnly))
            out.write(bytes);
    }

    void remove(const QString &file) { QFile::remove(path(file)); }

    QString path(const QString &file) const { return m_folder + QLatin1Char('/') + file; }

private:
    QString m_folder;
};
