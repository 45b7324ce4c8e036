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

// The font sizes captions are checked at: the designed one and a larger one.
inline void addCaptionFontSizes()
{
    QTest::addColumn<qreal>("points");
    QTest::newRow("the designed 8 points") << 8.0;
    QTest::newRow("11 points") << 11.0;
}

inline void setPointSize(QWidget &widget, qreal points)
{
    QFont font = widget.font();
    font.setPointSizeF(points);
    widget.setFont(font);
}
