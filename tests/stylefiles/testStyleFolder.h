// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/styleFileNames.h"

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

// The colours of a style whose five bitmaps are each one colour.
struct SolidColours {
    QColor cell;
    QColor x;
    QColor o;
    QColor obstacle;
    QColor highlight = Qt::white;   // the AND with white leaves a cell as it is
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

    // The five bitmaps, each of one colour.
    void putSolidStyle(const SolidColours &colours)
    {
        putSolid(styleFiles::name(styleFiles::Cell), colours.cell);
        putSolid(styleFiles::name(styleFiles::X), colours.x);
        putSolid(styleFiles::name(styleFiles::O), colours.o);
        putSolid(styleFiles::name(styleFiles::Obstacle), colours.obstacle);
        putSolid(styleFiles::name(styleFiles::Highlight), colours.highlight);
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
