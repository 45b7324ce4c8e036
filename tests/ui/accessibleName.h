// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessible>
#include <QWidget>

// What a screen reader announces as a control's name: the label that labels it, else its
// own name (a list on Linux is named by its choice and labelled by its caption).
inline QString accessibleName(QWidget *widget)
{
    QAccessibleInterface *control = QAccessible::queryAccessibleInterface(widget);
    const auto labels = control->relations(QAccessible::Label);
    return labels.isEmpty() ? control->text(QAccessible::Name) : labels.first().first->text(QAccessible::Name);
}
