// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringView>

// Text for a terminal, where a control character is a command: an escape sequence in a file
// or folder name could retitle the terminal, recolour it or worse. Every control character
// (C0, DEL and C1) is written as an escape a person can read: \e, \a, \t, \x7f, \x9b, and a
// line feed too, unless the text's own lines are kept. So is every format character, which
// would hide itself or reorder the text around it, and the line and paragraph separators:
// \u202e, \u2028, \U000e0001.
enum class LineFeeds { Escaped, Kept };

QString terminalText(QStringView text, LineFeeds lineFeeds = LineFeeds::Escaped);

// A name inside a message: in single quotes, with every control character escaped.
QString quotedName(QStringView name);
