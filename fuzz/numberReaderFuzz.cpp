// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "fuzzCheck.h"
#include "core/numbers.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

// The dialog's number reader on any text a user could type (the input read as UTF-8), and
// the rounding of what it reads into the 16- and 32-bit settings.

namespace {

// The text with a blank, a tab or a line feed after every character, chosen by its position.
QString withBlanksBetween(const QString &text)
{
    static const QString blanks = QStringLiteral(" \t\n");
    QString spread;
    for (qsizetype at = 0; at < text.size(); ++at) {
        spread += text[at];
        spread += blanks[at % blanks.size()];
    }
    return spread;
}

void checkRounding(double value)
{
    const int32_t wide = roundedTo<int32_t>(value);
    const int16_t narrow = roundedTo<int16_t>(value);
    fuzzCheck(narrow == std::clamp<int32_t>(wide, INT16_MIN, INT16_MAX), "16 bits hold the 32-bit result at their ends");
    if (value < INT32_MIN || value > INT32_MAX) {
        fuzzCheck(wide == (value < 0 ? INT32_MIN : INT32_MAX), "a value beyond 32 bits is held at the nearer end");
        return;
    }
    const double off = double(wide) - value;
    fuzzCheck(std::fabs(off) <= 0.5, "rounding goes to a nearest integer");
    if (std::fabs(off) == 0.5)
        fuzzCheck(wide % 2 == 0, "a half goes to the even neighbour");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const double value = readNumber(text);

    fuzzCheck(!std::isnan(value), "every text reads as a number");
    fuzzCheck(readNumber(withBlanksBetween(text)) == value, "blanks, tabs and line feeds are skipped wherever they stand");
    fuzzCheck(readNumber(text + QStringLiteral("x#")) == value, "what follows the number is ignored");
    checkRounding(value);
    return 0;
}
