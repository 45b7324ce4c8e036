// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QWidget>

// Fonts differ from one desktop to the next. A control whose text needs more height than
// designed grows to the height Qt asks for it, and the controls below it in its frame move
// down as far as it reaches below its designed place, so that nothing lies over anything
// else; the frame grows to hold them, keeping its designed margin below its lowest control.
// A frame whose own caption needs more room (a group box's title, a tab strip's tabs) moves
// all its controls down as far. At the designed font nothing moves.
class CaptionHeights {
public:
    enum class FrameHeight {
        Grows,         // the frame, or the window, grows to hold its controls
        SetByLayout,   // the window's layout sets it, from what the grown controls need
    };

    // A window or a frame with the controls in it, as they stand now at their designed
    // places: its children, or for a tab strip the pages that lie on it. A frame that is a
    // control of another is added before that one.
    void addFrame(QWidget *frame, const QList<QWidget *> &controls, FrameHeight height = FrameHeight::Grows);

    // Fits the heights to the text in the font the controls have now, starting again from the
    // designed places.
    void fit();

private:
    struct Placed {
        QPointer<QWidget> widget;
        int top;
        int height;
        int bottom() const { return top + height; }
    };
    struct Frame {
        Placed frame;
        QList<Placed> controls;   // by their designed tops
        FrameHeight height;
    };

    static int captionGrowth(const Frame &frame);
    static void setHeight(QWidget *frame, int height);
    int heightOf(const Placed &control) const;
    QList<int> grownHeights(const Frame &frame) const;
    void fitFrame(const Frame &frame);
    void moveBy(QWidget *control, int distance);

    QList<Frame> m_frames;
    QHash<const QWidget *, qsizetype> m_frameIndex;
};
