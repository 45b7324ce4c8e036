// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QApplication>
#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>

// Names a control as the design names it and puts it at its designed place.
template<typename Widget>
Widget *placed(Widget *widget, const char *name, const QRect &geometry)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    return widget;
}

// The windows are designed in twips for a small dialog font of 8 points; set on a window
// before its controls are made, they all inherit it.
inline QFont designedFont()
{
    QFont font = QApplication::font();
    font.setPointSizeF(8);
    return font;
}
