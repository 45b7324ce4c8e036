// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "ui/dialogTitleBar.h"

#include <QDialog>
#include <QMouseEvent>
#include <QWindow>

// Takes the dialog's title as it stands and shifts the direct children already there, so it is
// made after they are placed; a left press later hands the drag to the window system.
DialogTitleBar::DialogTitleBar(QDialog *dialog)
    : QLabel(dialog->windowTitle(), dialog)
{
    setObjectName(QStringLiteral("titleBar"));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setBackgroundRole(QPalette::Highlight);
    setForegroundRole(QPalette::HighlightedText);
    setAutoFillBackground(true);
    setContentsMargins(6, 2, 6, 2);
    // Read after the frame and margins are set, since the hint includes them.
    const int height = sizeHint().height();
    for (QWidget *child : dialog->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (child != this)
            child->move(child->x(), child->y() + height);
    dialog->setFixedSize(dialog->width(), dialog->height() + height);
    setGeometry(0, 0, dialog->width(), height);
    dialog->setWindowFlag(Qt::FramelessWindowHint);
}

bool DialogTitleBar::neededOn(const QString &platformName)
{
    // A prefix, so "wayland-egl" matches too.
    return platformName.startsWith(QLatin1String("wayland"));
}

void DialogTitleBar::mousePressEvent(QMouseEvent *event)
{
    // The handle is null until the dialog has a native window.
    if (event->button() == Qt::LeftButton && window()->windowHandle())
        window()->windowHandle()->startSystemMove();
}
