// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QPushButton>

// The way out of a network wait: a button in the corner of the board, shown only while the
// wait runs and pressed by a click or by Escape. It is not a modal box, so the message line,
// the debug switch and the rest of the window stay usable meanwhile.
class WaitCancelButton : public QPushButton {
public:
    explicit WaitCancelButton(QWidget *board);

    void showOverBoard();
};
