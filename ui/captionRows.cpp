// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "ui/captionRows.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace {

bool isCaption(const QWidget *widget)
{
    const auto *label = qobject_cast<const QLabel *>(widget);
    return (label && label->frameShape() == QFrame::NoFrame) || qobject_cast<const QAbstractButton *>(widget);
}

// A line edit keeps its text this far inside its contents on either side.
constexpr int LineEditTextInset = 2;

// How much of a line edit's width its frame takes, as the style draws it.
int lineEditFrameWidth(const QLineEdit *box)
{
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = box->rect();
    option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    return box->width() - box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box).width();
}

// The width at which a line edit shows the text whole, from its first character: it scrolls
// its text once the text and the cursor after its last character need more room than it has.
int widthShowing(const QLineEdit *box, const QString &text)
{
    const int cursor = 1;
    const QMargins margins = box->textMargins();
    return lineEditFrameWidth(box) + margins.left() + margins.right() + 2 * LineEditTextInset +
           box->fontMetrics().horizontalAdvance(text) + cursor;
}

QString startingText(const QWidget *widget)
{
    const auto *box = qobject_cast<const QLineEdit *>(widget);
    return box ? box->text() : QString();
}

} // namespace

void CaptionRows::add(std::initializer_list<QWidget *> row)
{
    QList<Placed> placed;
    for (QWidget *widget : row)
        placed.append({widget, widget->x(), widget->width(), startingText(widget)});
    m_rows.append(placed);
}

// A caption takes the room its text and the space after it need, and keeps its designed
// width where that leaves the next control its designed place; a design may draw a caption's
// box up to the control after it, or a little past.
int CaptionRows::captionWidth(const QList<Placed> &row, qsizetype index)
{
    const Placed &placed = row[index];
    int designed = placed.width;
    int needed = placed.widget->sizeHint().width();
    if (index + 1 < row.size()) {
        designed = std::min(designed, row[index + 1].left - Gap - placed.left);
        needed += std::max(0, placed.widget->fontMetrics().horizontalAdvance(QLatin1Char(' ')) - Gap);
    }
    return std::max(designed, needed);
}

// A text box that starts empty, such as the message line, keeps the width its window gives it.
int CaptionRows::widthOf(const QList<Placed> &row, qsizetype index)
{
    const Placed &placed = row[index];
    if (isCaption(placed.widget))
        return captionWidth(row, index);
    if (!placed.text.isEmpty())
        return std::max(placed.width, widthShowing(qobject_cast<const QLineEdit *>(placed.widget.data()), placed.text));
    return placed.widget->width();
}

void CaptionRows::addColumn(std::initializer_list<QWidget *> column)
{
    m_columns.append(QList<QPointer<QWidget>>(column.begin(), column.end()));
}

// A column that moves one control moves the controls after the others along their rows as
// well, which may move a later column; each round settles one more column.
void CaptionRows::fit()
{
    m_columnLeft.clear();
    placeRows();
    for (qsizetype round = 0; round < m_columns.size() && alignColumns(); ++round)
        placeRows();
}

void CaptionRows::placeRows()
{
    for (const QList<Placed> &row : std::as_const(m_rows)) {
        int leftmost = 0;   // where the next control may begin
        for (qsizetype i = 0; i < row.size(); ++i) {
            QWidget *widget = row[i].widget;
            const int width = widthOf(row, i);
            const int left = std::max({row[i].left, leftmost, m_columnLeft.value(widget)});
            widget->setGeometry(left, widget->y(), width, widget->height());
            leftmost = left + width + Gap;
        }
    }
}

// True when a control had to move to the left edge of the rest of its column.
bool CaptionRows::alignColumns()
{
    bool moved = false;
    for (const QList<QPointer<QWidget>> &column : std::as_const(m_columns)) {
        int left = 0;
        for (const QWidget *widget : column)
            left = std::max(left, widget->x());
        for (QWidget *widget : column) {
            if (widget->x() < left) {
                m_columnLeft.insert(widget, left);
                moved = true;
            }
        }
    }
    return moved;
}
