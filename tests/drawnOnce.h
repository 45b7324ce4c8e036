// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QString>

#include <algorithm>

// Draws each of the characters once in `font`, as a text box showing them would. The first
// time a character is drawn, Qt loads the fonts that hold it and keeps its glyph, which costs
// more the more fonts the machine has; drawn before a measurement, that cost stays out of it.
inline void drawOnce(const QList<char32_t> &characters, const QFont &font)
{
    QImage line(4000, 200, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&line);
    painter.setFont(font);
    constexpr qsizetype perLine = 100;
    for (qsizetype from = 0; from < characters.size(); from += perLine) {
        const qsizetype count = std::min(perLine, characters.size() - from);
        painter.drawText(QPointF(0, 100), QString::fromUcs4(characters.constData() + from, count));
    }
}
