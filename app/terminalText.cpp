// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "app/terminalText.h"

#include <QList>

namespace {

// The escape of a control character: its name in C where it has a short one, else its code.
QString escapedControl(char32_t code)
{
    switch (code) {
    case U'\a':
        return QStringLiteral("\\a");
    case U'\b':
        return QStringLiteral("\\b");
    case U'\t':
        return QStringLiteral("\\t");
    case U'\n':
        return QStringLiteral("\\n");
    case U'\v':
        return QStringLiteral("\\v");
    case U'\f':
        return QStringLiteral("\\f");
    case U'\r':
        return QStringLiteral("\\r");
    case U'\x1b':
        return QStringLiteral("\\e");
    default:
        return QStringLiteral("\\x%1").arg(uint(code), 2, 16, QLatin1Char('0'));
    }
}

// The escape of a character that is no control but is not shown as itself either: its code,
// as C++ writes one.
QString escapedCode(char32_t code)
{
    if (code > 0xFFFF)
        return QStringLiteral("\\U%1").arg(uint(code), 8, 16, QLatin1Char('0'));
    return QStringLiteral("\\u%1").arg(uint(code), 4, 16, QLatin1Char('0'));
}

// Format characters (bidirectional controls among them, which make a terminal show the text
// after them in another order, so that "txt.exe" can read as "exe.txt") and the line and
// paragraph separators, which some terminals take as line breaks.
bool isUnshownFormat(char32_t code)
{
    switch (QChar::category(code)) {
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

} // namespace

QString terminalText(QStringView text, LineFeeds lineFeeds)
{
    QString shown;
    shown.reserve(text.size());
    for (const char32_t code : text.toUcs4()) {
        if (QChar::category(code) == QChar::Other_Control && !(code == U'\n' && lineFeeds == LineFeeds::Kept))
            shown += escapedControl(code);
        else if (isUnshownFormat(code))
            shown += escapedCode(code);
        else
            shown += QChar::fromUcs4(code);
    }
    return shown;
}

QString quotedName(QStringView name)
{
    return u'\'' + terminalText(name) + u'\'';
}
