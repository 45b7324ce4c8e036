// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "app/terminalText.h"

namespace {

// The escape of a control character: its name in C where it has a short one, else its code.
QString escaped(char16_t code)
{
    switch (code) {
    case u'\a':
        return QStringLiteral("\\a");
    case u'\b':
        return QStringLiteral("\\b");
    case u'\t':
        return QStringLiteral("\\t");
    case u'\n':
        return QStringLiteral("\\n");
    case u'\v':
        return QStringLiteral("\\v");
    case u'\f':
        return QStringLiteral("\\f");
    case u'\r':
        return QStringLiteral("\\r");
    case u'\x1b':
        return QStringLiteral("\\e");
    default:
        return QStringLiteral("\\x%1").arg(uint(code), 2, 16, QLatin1Char('0'));
    }
}

} // namespace

QString terminalText(QStringView text, LineFeeds lineFeeds)
{
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        if (c.category() != QChar::Other_Control || (c == u'\n' && lineFeeds == LineFeeds::Kept))
            shown += c;
        else
            shown += escaped(c.unicode());
    }
    return shown;
}

QString quotedName(QStringView name)
{
    return u'\'' + terminalText(name) + u'\'';
}
