// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QLabel>

class QDialog;

// A title bar of the dialog's own, for where the platform's would offer boxes the dialog
// must not have: its caption, and a drag on it moves the dialog. On Wayland, Qt draws the
// title bar itself, with a close, a maximise and a minimise box whatever a window's flags
// say, and a minimised window cannot be brought back on some desktops.
class DialogTitleBar : public QLabel {
public:
    // Makes the dialog frameless with this bar across its top, all else moved down below it.
    explicit DialogTitleBar(QDialog *dialog);

    // Whether the dialog needs a title bar of its own on the platform of that name.
    static bool neededOn(const QString &platformName);

protected:
    void mousePressEvent(QMouseEvent *event) override;
};
