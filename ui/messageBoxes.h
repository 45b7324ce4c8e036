// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>

class QString;
class QWidget;

// Each box opens modal over its parent and returns at once; the box goes when it is answered.
namespace messageBoxes {

// "Are you sure you want to end the current game?" with Yes (the default) and No; yes runs
// on Yes.
void confirmEndGame(QWidget *parent, std::function<void()> yes);

// A win or a tie announced with an OK button.
void showResult(QWidget *parent, const QString &text);

} // namespace messageBoxes
