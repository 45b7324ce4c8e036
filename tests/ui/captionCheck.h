#pragma once

#include <QList>
#include <QString>
#include <QTest>
#include <QWidget>

#include <initializer_list>

// The first place where a caption's text does not fit it, or where a control of a row
// reaches the one after it; empty when every caption fits and every row keeps its gaps.
inline QString firstCrowding(std::initializer_list<QList<QWidget *>> rows, std::initializer_list<QWidget *> captions)
{
    for (const QWidget *caption : captions) {
        if (caption->width() < caption->sizeHint().width())
            return caption->objectName() + QStringLiteral(" is too narrow for its text");
    }
    for (const QList<QWidget *> &row : rows) {
        for (qsizetype i = 1; i < row.size(); ++i) {
            if (row[i - 1]->geometry().right() + 1 >= row[i]->x())
                return row[i - 1]->objectName() + QStringLiteral(" touches ") + row[i]->objectName();
        }
    }
    return {};
}

// The font sizes captions are checked at: the designed one and larger ones, up to 14 points.
inline void addCaptionFontSizes()
{
    QTest::addColumn<qreal>("points");
    QTest::newRow("the designed 8 points") << 8.0;
    QTest::newRow("11 points") << 11.0;
    QTest::newRow("8 points at 144 dpi, as large as 12 points at 96") << 12.0;
    QTest::newRow("14 points") << 14.0;
}

// The first named control that reaches past the right or the bottom edge of the window or
// the frame it lies in; empty when none does. The controls' left and top edges are designed
// and never move.
inline QString firstCutOff(const QWidget &window)
{
    for (const QWidget *control : window.findChildren<QWidget *>()) {
        const QWidget *parent = control->parentWidget();
        if (control->objectName().isEmpty() || control->objectName().startsWith(QLatin1String("qt_")) ||
            control->isWindow())
            continue;
        const QRect place = control->geometry();
        if (place.right() >= parent->width() || place.bottom() >= parent->height())
            return control->objectName() + QStringLiteral(" is cut off by ") + parent->objectName();
    }
    return {};
}

// The first of the columns whose controls do not share their left edge; empty when all do.
inline QString firstColumnOutOfLine(std::initializer_list<QList<QWidget *>> columns)
{
    for (const QList<QWidget *> &column : columns) {
        for (const QWidget *control : column) {
            if (control->x() != column.first()->x())
                return QStringLiteral("%1 at left %2, %3 at %4")
                    .arg(column.first()->objectName())
                    .arg(column.first()->x())
                    .arg(control->objectName())
                    .arg(control->x());
        }
    }
    return {};
}

inline void setPointSize(QWidget &widget, qreal points)
{
    QFont font = widget.font();
    font.setPointSizeF(points);
    widget.setFont(font);
}
