#pragma once

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

// A styles folder of the test's own, in a temporary folder that goes when the test is done
// with it, for the painter and the sounds to be given in place of the program's.
class TestStyles {
public:
    QString path() const { return m_folder.path(); }

private:
    QTemporaryDir m_folder;
};

// One style in a styles folder, made by a test: its files are what the test puts there.
class TestStyleFolder {
public:
    TestStyleFolder(const QString &stylesFolder, const QString &name)
        : m_folder(stylesFolder + QLatin1Char('/') + name)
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
