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

void CaptionRows::fit()
{
    for (const QList<Placed> &row : std::as_const(m_rows)) {
        int leftmost = 0;   // where the next control may begin
        for (const Placed &placed : row) {
            QWidget *widget = placed.widget;
            const int width = isCaption(widget) ? std::max(placed.width, widget->sizeHint().width()) : widget->width();
            widget->setGeometry(std::max(placed.left, leftmost), widget->y(), width, widget->height());
            leftmost = widget->x() + width + Gap;
        }
    }
}
