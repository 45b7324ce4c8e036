#pragma once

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
