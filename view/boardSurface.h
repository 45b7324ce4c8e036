#pragma once

#include <QImage>
#include <QWidget>

// The board picture, picBoard: a widget that keeps everything drawn on it in a persistent
// image and only copies that image to the screen when it is painted.
class BoardSurface : public QWidget {
    Q_OBJECT
public:
    explicit BoardSurface(QWidget *parent = nullptr);

    QImage &image() { return m_image; }

signals:
    // Any mouse button released over the surface, at a position in its pixels.
    void mouseReleased(QPointF position);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QImage m_image;
};
