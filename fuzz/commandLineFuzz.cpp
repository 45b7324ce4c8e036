// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "fuzzCheck.h"
#include "app/commandLine.h"
#include "app/terminalText.h"
#include "tests/app/unshownCharacters.h"
#include "core/numbers.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <cmath>
#include <cstddef>
#include <cstdint>

// The command line on any arguments a user or a script could pass (the input read as UTF-8,
// a zero byte ending each argument), and the escaping of what the program prints about them.

namespace {

QStringList argumentsOf(const uint8_t *data, size_t size)
{
    QStringList arguments{QStringLiteral("krellum")};
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const QByteArray &argument : bytes.split('\0'))
        arguments << QString::fromUtf8(argument);
    return arguments;
}

void checkEscaping(const QString &text)
{
    const QString shown = terminalText(text);
    fuzzCheck(!holdsUnshownCharacter(shown, LineFeeds::Escaped), "no control character reaches the terminal");
    fuzzCheck(!holdsUnshownCharacter(terminalText(text, LineFeeds::Kept), LineFeeds::Kept),
              "no control character but the line feed reaches the terminal when lines are kept");
    fuzzCheck(terminalText(shown) == shown, "what is escaped is left as it is");
}

// A preset number is what the dialog's reader reads back, finite, in its shortest form.
void checkNumber(const std::optional<QString> &preset)
{
    if (!preset)
        return;
    const std::optional<double> number = leadingNumber(*preset);
    fuzzCheck(number && std::isfinite(*number), "a preset number is finite");
    fuzzCheck(QString::number(*number, 'g', QLocale::FloatingPointShortest) == *preset,
              "a preset number reads back as it is written");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList arguments = argumentsOf(data, size);
    for (const QString &argument : arguments)
        checkEscaping(argument);

    const CommandLine commandLine(arguments);
    const bool refused = commandLine.action() == CommandLine::Action::Refuse;
    fuzzCheck(refused != commandLine.error().isEmpty(), "a command line is refused with a reason, and only then");
    fuzzCheck(!holdsUnshownCharacter(commandLine.error(), LineFeeds::Escaped), "a reason quotes the command line escaped");
    const DialogPresets &presets = commandLine.presets();
    for (const std::optional<QString> *number : {&presets.boardSize, &presets.cellsToWin, &presets.obstacles, &presets.port})
        checkNumber(*number);
    return 0;
}
