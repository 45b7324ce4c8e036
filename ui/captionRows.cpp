#include "ui/captionRows.h"

#include <QAbstractButton>
#include <QLabel>

#include <algorithm>

namespace {

bool isCaption(const QWidget *widget)
{
    const auto *label = qobject_cast<const QLabel *>(widget);
    return (label && label->frameShape() == QFrame::NoFrame) || qobject_cast<const QAbstractButton *>(widget);
}

} // namespace

void CaptionRows::add(std::initializer_list<QWidget *> row)
{
    QList<Placed> placed;
    for (QWidget *widget : row)
        placed.append({widget, widget->x(), widget->width()});
    m_rows.append(placed);
}

// A caption takes the room its text needs, and keeps its designed width where that leaves
// the next control its designed place; a design may draw a caption's box up to the control
// after it, or a little past.
int CaptionRows::widthOf(const QList<Placed> &row, qsizetype index)
{
    const Placed &placed = row[index];
    if (!isCaption(placed.widget))
        return placed.widget->width();
    int designed = placed.width;
    if (index + 1 < row.size())
        designed = std::min(designed, row[index + 1].left - Gap - placed.left);
    return std::max(designed, placed.widget->sizeHint().width());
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
