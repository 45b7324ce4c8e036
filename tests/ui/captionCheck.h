// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <initializer_list>

// The first place where a caption's text does not fit it, where a control of a row reaches
// the one after it, or where a caption's text comes closer to the next control than a space
// of its font; empty when every caption fits and every row keeps its gaps.
inline QString firstCrowding(std::initializer_list<QList<QWidget *>> rows, std::initializer_list<QWidget *> captions)
{
    for (const QWidget *caption : captions) {
        if (caption->width() < caption->sizeHint().width())
            return caption->objectName() + QStringLiteral(" is too narrow for its text");
    }
    for (const QList<QWidget *> &row : rows) {
        for (qsizetype i = 1; i < row.size(); ++i) {
            const QWidget *before = row[i - 1];
            if (before->geometry().right() + 1 >= row[i]->x())
                return before->objectName() + QStringLiteral(" touches ") + row[i]->objectName();
            const bool caption = std::find(captions.begin(), captions.end(), before) != captions.end();
            const int space = before->fontMetrics().horizontalAdvance(QLatin1Char(' '));
            if (caption && before->x() + before->sizeHint().width() + space > row[i]->x())
                return before->objectName() + QStringLiteral("'s text almost touches ") + row[i]->objectName();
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

namespace captionCheckDetail {

// The controls a person sees, by the names the design gives them.
inline QList<QWidget *> namedControls(const QWidget &window)
{
    QList<QWidget *> controls;
    for (QWidget *control : window.findChildren<QWidget *>()) {
        if (!control->objectName().isEmpty() && !control->objectName().startsWith(QLatin1String("qt_")) &&
            !control->isWindow() && control->isVisibleTo(&window))
            controls.append(control);
    }
    return controls;
}

// Where the style draws a control's text, as the control's own painting asks it; an empty
// rectangle for a control that shows no text.
inline QRect textArea(const QWidget *control)
{
    const QStyle *style = control->style();
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->contentsRect();
    if (const auto *box = qobject_cast<const QLineEdit *>(control)) {
        QStyleOptionFrame option;
        option.initFrom(box);
        option.rect = box->rect();
        option.lineWidth = box->hasFrame() ? style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
        const QMargins margins = box->textMargins();
        return style->subElementRect(QStyle::SE_LineEditContents, &option, box)
            .adjusted(margins.left(), margins.top(), -margins.right(), -margins.bottom());
    }
    if (const auto *list = qobject_cast<const QComboBox *>(control)) {
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.rect = list->rect();
        option.frame = list->hasFrame();
        return style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
    }
    const auto buttonArea = [control, style](QStyle::SubElement element) {
        QStyleOptionButton option;
        option.initFrom(control);
        option.rect = control->rect();
        return style->subElementRect(element, &option, control);
    };
    if (qobject_cast<const QCheckBox *>(control))
        return buttonArea(QStyle::SE_CheckBoxContents);
    if (qobject_cast<const QRadioButton *>(control))
        return buttonArea(QStyle::SE_RadioButtonContents);
    if (qobject_cast<const QPushButton *>(control))
        return buttonArea(QStyle::SE_PushButtonContents);
    return {};
}

} // namespace captionCheckDetail

// The first control whose text is cut off at its bottom: a line of its font is taller than
// where the style draws the text, and the control is lower than Qt asks for it. Empty when
// every text shows whole.
inline QString firstClippedText(const QWidget &window)
{
    for (const QWidget *control : captionCheckDetail::namedControls(window)) {
        const QRect area = captionCheckDetail::textArea(control);
        const int line = control->fontMetrics().height();
        if (area.isValid() && area.height() < line && control->height() < control->sizeHint().height())
            return QStringLiteral("%1 shows %2 of a %3-pixel line")
                .arg(control->objectName())
                .arg(area.height())
                .arg(line);
    }
    return {};
}

// The first text box that does not show the whole of its text from the first character: the
// text and the cursor after it are wider than where the box draws text, the contents inside
// its frame and text margins less the 2 pixels a line edit keeps on either side. Empty when
// every box shows its whole text.
inline QString firstScrolledText(const QWidget &window)
{
    constexpr int inset = 2;
    constexpr int cursor = 1;
    for (const QWidget *control : captionCheckDetail::namedControls(window)) {
        const auto *box = qobject_cast<const QLineEdit *>(control);
        if (!box)
            continue;
        const int room = captionCheckDetail::textArea(box).width() - 2 * inset;
        const int needed = box->fontMetrics().horizontalAdvance(box->text()) + cursor;
        if (needed > room)
            return QStringLiteral("%1 shows %2 of the %3 pixels of \"%4\"")
                .arg(box->objectName())
                .arg(room)
                .arg(needed)
                .arg(box->text());
    }
    return {};
}

// The first two controls of one window or frame that lie over each other, where neither lies
// wholly on the other (a page on its tab strip); empty when none do.
inline QString firstOverlappingControls(const QWidget &window)
{
    const QList<QWidget *> controls = captionCheckDetail::namedControls(window);
    for (qsizetype i = 0; i < controls.size(); ++i) {
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            const QRect a = controls[i]->geometry();
            const QRect b = controls[j]->geometry();
            if (controls[i]->parentWidget() == controls[j]->parentWidget() && a.intersects(b) && !a.contains(b) &&
                !b.contains(a))
                return controls[i]->objectName() + QStringLiteral(" lies over ") + controls[j]->objectName();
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
