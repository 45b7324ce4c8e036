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

void BoardSurface::setBackColor(QColor colour)
{
    m_backColor = colour;
    m_image.fill(colour);
    update();
}

void BoardSurface::paintEvent(QPaintEvent *event)
{
    // The image never is smaller than the widget (it only grows), so it covers every
    // pixel the opaque widget promised to paint.
    QPainter(this).drawImage(event->rect().topLeft(), m_image, event->rect());
}

void BoardSurface::resizeEvent(QResizeEvent *event)
{
    // Growing keeps what was drawn; shrinking keeps it too, for when the surface grows back.
    const QSize size = event->size().expandedTo(m_image.size());
    if (size == m_image.size())
        return;
    QImage grown(size, QImage::Format_RGB32);
    grown.fill(m_backColor);
    QPainter(&grown).drawImage(0, 0, m_image);
    m_image = grown;
}

void BoardSurface::mouseReleaseEvent(QMouseEvent *event)
{
    emit mouseReleased(event->position());
}
