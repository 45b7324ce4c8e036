// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

class QString;
class QWidget;

namespace messageBoxes {

// "Are you sure you want to end the current game?" with Yes (the default) and No.
bool confirmEndGame(QWidget *parent);

// A win or a tie announced with an OK button.
void showResult(QWidget *parent, const QString &text);

} // namespace messageBoxes
