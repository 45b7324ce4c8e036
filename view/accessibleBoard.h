// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/boardArray.h"
#include "view/boardGeometry.h"

#include <QObject>
#include <QPoint>

#include <optional>

// What the board picture offers assistive technology: the board it shows, where its cells
// lie, and the square of the keyboard cursor while it has keyboard focus. The board's table
// for screen readers reads the picture only through this, asked of the widget's QObject.
class AccessibleBoard {
public:
    // The board's own size, not the settings: between a new game's Accept and its new board
    // the settings already describe a board that does not exist yet.
    virtual const BoardArray &shownBoard() const = 0;
    virtual BoardGeometry shownGeometry() const = 0;
    // Nothing while the board does not have keyboard focus.
    virtual std::optional<QPoint> focusedSquare() const = 0;

protected:
    ~AccessibleBoard() = default;
};

Q_DECLARE_INTERFACE(AccessibleBoard, "org.krellum.AccessibleBoard")
