#include "boardSurface.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QResizeEvent>

BoardSurface::BoardSurface(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BoardSurface::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::black);
    painter.drawImage(event->rect().topLeft(), m_image, event->rect());
}

void BoardSurface::resizeEvent(QResizeEvent *event)
{
    // Growing keeps what was drawn; the new area starts black like the designed background.
    QImage grown(event->size().expandedTo(m_image.size()), QImage::Format_RGB32);
    grown.fill(Qt::black);
    QPainter(&grown).drawImage(0, 0, m_image);
    m_image = grown;
}

void BoardSurface::mouseReleaseEvent(QMouseEvent *event)
{
    emit mouseReleased(event->position());
}
