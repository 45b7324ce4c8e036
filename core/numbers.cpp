// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "core/numbers.h"

#include <QLocale>
#include <QString>

namespace {

QString withoutBlanks(QStringView text)
{
    QString kept;
    for (QChar c : text) {
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n'))
            kept += c;
    }
    return kept;
}

// The value of an ASCII digit or letter as a digit of base 36, or -1 for any other character.
int digitValue(QChar c)
{
    const char16_t code = c.unicode();
    if (code >= u'0' && code <= u'9')
        return code - u'0';
    if (code >= u'a' && code <= u'z')
        return code - u'a' + 10;
    if (code >= u'A' && code <= u'Z')
        return code - u'A' + 10;
    return -1;
}

bool isDigitIn(QChar c, int base)
{
    const int value = digitValue(c);
    return value >= 0 && value < base;
}

qsizetype digitsFrom(const QString &text, qsizetype at, int base)
{
    while (at < text.size() && isDigitIn(text[at], base))
        ++at;
    return at;
}

// "&H1F" or "&O17": the digits after the prefix in their base; a digit the base lacks ends it,
// and a prefix without digits is no number.
std::optional<double> readPrefixed(const QString &text, int base)
{
    constexpr qsizetype prefixLength = 2;
    const qsizetype end = digitsFrom(text, prefixLength, base);
    if (end == prefixLength)
        return std::nullopt;
    double value = 0;
    for (qsizetype at = prefixLength; at < end; ++at)
        value = value * base + digitValue(text[at]);
    return value;
}

bool isSign(QChar c)
{
    return c == QLatin1Char('+') || c == QLatin1Char('-');
}

// The length of the longest leading part shaped like [sign] digits [. digits] [E [sign] digits].
qsizetype decimalLength(const QString &text)
{
    qsizetype at = 0;
    if (at < text.size() && isSign(text[at]))
        ++at;
    const qsizetype mantissaStart = at;
    at = digitsFrom(text, at, 10);
    if (at < text.size() && text[at] == QLatin1Char('.'))
        at = digitsFrom(text, at + 1, 10);
    const qsizetype mantissaLength = at - mantissaStart;
    if (mantissaLength == 0 || (mantissaLength == 1 && text[mantissaStart] == QLatin1Char('.')))
        return 0;   // a sign or a point alone is no number
    if (at < text.size() && text[at].toUpper() == QLatin1Char('E')) {
        qsizetype exponent = at + 1;
        if (exponent < text.size() && isSign(text[exponent]))
            ++exponent;
        const qsizetype exponentEnd = digitsFrom(text, exponent, 10);
        if (exponentEnd > exponent)
            at = exponentEnd;
    }
    return at;
}

std::optional<double> readDecimal(const QString &text)
{
    const qsizetype length = decimalLength(text);
    if (length == 0)
        return std::nullopt;
    // The C locale, so that "." is the decimal point whatever the user's language;
    // an exponent too large gives an infinity, too small gives 0, as wanted here.
    return QLocale::c().toDouble(QStringView(text).left(length));
}

} // namespace

double readNumber(QStringView text)
{
    return leadingNumber(text).value_or(0);
}

std::optional<double> leadingNumber(QStringView text)
{
    const QString number = withoutBlanks(text);
    if (number.startsWith(QLatin1String("&H"), Qt::CaseInsensitive))
        return readPrefixed(number, 16);
    if (number.startsWith(QLatin1String("&O"), Qt::CaseInsensitive))
        return readPrefixed(number, 8);
    return readDecimal(number);
}
