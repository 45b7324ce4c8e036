#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

// The board picture, picBoard: a borderless opaque widget that keeps everything drawn on it
// in a persistent image and only copies that image to the screen when it is painted, so a
// drawing survives being covered. Its inner area is its whole area, measured in pixels.
class BoardSurface : public QWidget {
    Q_OBJECT
public:
    explicit BoardSurface(QWidget *parent = nullptr);

    QImage &image() { return m_image; }
    const QImage &image() const { return m_image; }

    // Clears the whole persistent image to the colour, which also fills any area the
    // surface gains when it grows.
    void setBackColor(QColor colour);
    int drawWidth() const { return m_drawWidth; }
    void setDrawWidth(int width) { m_drawWidth = width; }

    // Brings the persistent image to the screen at once.
    void refresh() { repaint(); }

signals:
    // Any mouse button released over the surface, at a position in its pixels.
    void mouseReleased(QPointF position);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QImage m_image;
    QColor m_backColor = Qt::black;   // the designed background
    int m_drawWidth = 4;              // the designed drawing width
};
