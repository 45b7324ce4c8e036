// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "ui/captionHeights.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>

#include <algorithm>
#include <limits>

namespace {

int frameWidth(const QWidget *control, QStyle::PixelMetric metric)
{
    return control->style()->pixelMetric(metric, nullptr, control);
}

// Where the style draws the chosen entry, around its arrow and inside its bevel.
int editFieldHeight(const QComboBox *list, int height)
{
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.rect = QRect(0, 0, list->width(), height);
    option.frame = list->hasFrame();
    return list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list).height();
}

// Whether the text of a control shows whole at that height: a line of the font inside the
// control's frame. A label asks for exactly the room its text and frame need; a check box or
// an option button draws its text across its whole height.
bool textFits(const QWidget *control, int height)
{
    const int line = control->fontMetrics().height();
    if (qobject_cast<const QLabel *>(control))
        return height >= control->sizeHint().height();
    if (const auto *box = qobject_cast<const QLineEdit *>(control))
        return height - (box->hasFrame() ? 2 * frameWidth(box, QStyle::PM_DefaultFrameWidth) : 0) >= line;
    if (const auto *list = qobject_cast<const QComboBox *>(control))
        return editFieldHeight(list, height) >= line;
    if (qobject_cast<const QPushButton *>(control))
        return height - 2 * frameWidth(control, QStyle::PM_DefaultFrameWidth) >= line;
    if (qobject_cast<const QAbstractButton *>(control))
        return height >= line;
    return true;
}

} // namespace

void CaptionHeights::addFrame(QWidget *frame, const QList<QWidget *> &controls, FrameHeight height)
{
    Frame added{{frame, frame->y(), frame->height()}, {}, height};
    for (QWidget *control : controls) {
        // Controls that lie on the frame rather than in it are kept in its coordinates too.
        const int top = control->parentWidget() == frame ? control->y() : control->y() - frame->y();
        added.controls.append({control, top, control->height()});
    }
    std::stable_sort(added.controls.begin(), added.controls.end(),
                     [](const Placed &a, const Placed &b) { return a.top < b.top; });
    m_frameIndex.insert(frame, m_frames.size());
    m_frames.append(added);
}

// The frames in the order they were added, so that a frame is fitted before the frame that
// holds it reads its height.
void CaptionHeights::fit()
{
    for (const Frame &frame : std::as_const(m_frames))
        fitFrame(frame);
}

// How far the frame's own caption needs its controls moved down: a group box's title takes
// the top of its contents, and a tab strip's tabs may lie under its pages by the overlap the
// style draws them with.
int CaptionHeights::captionGrowth(const Frame &frame)
{
    int room = std::numeric_limits<int>::max();
    for (const Placed &control : frame.controls)
        room = std::min(room, control.top);
    const QWidget *widget = frame.frame.widget;
    int needed = widget->contentsRect().top();
    if (const auto *strip = qobject_cast<const QTabBar *>(widget))
        needed = strip->sizeHint().height() - frameWidth(strip, QStyle::PM_TabBarBaseOverlap);
    return std::max(0, needed - room);
}

int CaptionHeights::heightOf(const Placed &control) const
{
    if (m_frameIndex.contains(control.widget))
        return control.widget->height();   // fitted already
    if (textFits(control.widget, control.height))
        return control.height;
    return std::max(control.height, control.widget->sizeHint().height());
}

// Controls designed at one place, such as the pages of a tab strip, keep sharing it.
QList<int> CaptionHeights::grownHeights(const Frame &frame) const
{
    QList<int> heights;
    for (const Placed &control : frame.controls)
        heights.append(heightOf(control));
    for (qsizetype i = 0; i < frame.controls.size(); ++i) {
        for (qsizetype j = 0; j < frame.controls.size(); ++j) {
            const Placed &a = frame.controls[i];
            const Placed &b = frame.controls[j];
            if (a.top == b.top && a.height == b.height)
                heights[i] = std::max(heights[i], heights[j]);
        }
    }
    return heights;
}

// Each control moves down as far as the farthest of those designed wholly above it reaches
// below its designed place; a control beside another keeps its top.
void CaptionHeights::fitFrame(const Frame &frame)
{
    QWidget *widget = frame.frame.widget;
    const int growth = captionGrowth(frame);
    const QList<int> heights = grownHeights(frame);
    QList<int> reach;   // how far below its designed bottom each control now ends
    int lowest = std::numeric_limits<int>::min();
    int designedLowest = std::numeric_limits<int>::min();
    for (qsizetype i = 0; i < frame.controls.size(); ++i) {
        const Placed &control = frame.controls[i];
        int shift = growth;
        for (qsizetype above = 0; above < i; ++above) {
            if (frame.controls[above].bottom() <= control.top)
                shift = std::max(shift, reach[above]);
        }
        const int height = heights[i];
        QWidget *controlWidget = control.widget;
        // A control lying on the frame is placed from where the frame stands now; when the
        // frame moves, it takes the control along.
        const int origin = controlWidget->parentWidget() == widget ? 0 : widget->y();
        moveBy(controlWidget, origin + control.top + shift - controlWidget->y());
        controlWidget->resize(controlWidget->width(), height);
        reach.append(control.top + shift + height - control.bottom());
        lowest = std::max(lowest, control.top + shift + height);
        designedLowest = std::max(designedLowest, control.bottom());
    }
    if (frame.height == FrameHeight::Grows && !frame.controls.isEmpty())
        setHeight(widget, std::max(frame.frame.height, lowest + frame.frame.height - designedLowest));
}

void CaptionHeights::setHeight(QWidget *frame, int height)
{
    if (frame->isWindow())
        frame->setFixedHeight(height);
    else
        frame->resize(frame->width(), height);
}

// A frame that moves takes the controls lying on it along.
void CaptionHeights::moveBy(QWidget *control, int distance)
{
    control->move(control->x(), control->y() + distance);
    const auto index = m_frameIndex.constFind(control);
    if (index == m_frameIndex.cend())
        return;
    for (const Placed &lying : std::as_const(m_frames[*index].controls)) {
        if (lying.widget->parentWidget() != control)
            moveBy(lying.widget, distance);
    }
}
