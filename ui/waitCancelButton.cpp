// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "ui/waitCancelButton.h"

#include <QCoreApplication>

namespace {
constexpr int boardMargin = 8;
}

WaitCancelButton::WaitCancelButton(QWidget *board)
    //: Shown on the board while the game waits for a connection; Esc is the key that presses it.
    : QPushButton(QCoreApplication::translate("WaitCancelButton", "Cancel waiting (Esc)"), board)
{
    setObjectName(QStringLiteral("cmdCancelWait"));
    // A button's shortcut works only while it is shown, which is exactly the wait.
    setShortcut(QKeySequence(Qt::Key_Escape));
    // Focus stays in the message line, where the user may be typing.
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void WaitCancelButton::showOverBoard()
{
    adjustSize();
    move(boardMargin, boardMargin);
    raise();
    show();
}
