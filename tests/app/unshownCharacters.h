// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include "app/terminalText.h"

#include <QChar>
#include <QList>
#include <QString>

#include <algorithm>

// Whether the text holds what a terminal would take as a command or show otherwise than as
// itself: a control character (but a line feed, where lines are kept), a format character
// or a line or paragraph separator. The tests and the fuzz target hold what the program
// prints to this, each on its own, apart from the escaping they check.
inline bool holdsUnshownCharacter(const QString &text, LineFeeds lineFeeds)
{
    const QList<uint> codes = text.toUcs4();
    return std::any_of(codes.cbegin(), codes.cend(), [lineFeeds](uint code) {
        switch (QChar::category(char32_t(code))) {
        case QChar::Other_Control:
            return !(code == u'\n' && lineFeeds == LineFeeds::Kept);
        case QChar::Other_Format:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return true;
        default:
            return false;
        }
    });
}
