// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "app/commandLine.h"

#include "app/terminalText.h"
#include "core/settingBounds.h"
#include "core/numbers.h"

#include <QLocale>

#include <cmath>

namespace {

// Turns the argument list into one action and the data it needs: an error text, a style to check,
// or start values for the dialog. The constructor declares the options, parses the arguments and
// then lets chosenAction decide, which reads the presets only when no other action claims the
// command line. The readers that return bool store a reason in m_error before they return false,
// so a refusal has a text to show. The option names are constants because declaring an option and
// looking it up must use the same string.
const QString help = QStringLiteral("help");
const QString version = QStringLiteral("version");
const QString size = QStringLiteral("size");
const QString cellsToWin = QStringLiteral("cells-to-win");
const QString obstacles = QStringLiteral("obstacles");
const QString style = QStringLiteral("style");
const QString sounds = QStringLiteral("sounds");
const QString mute = QStringLiteral("mute");
const QString player1 = QStringLiteral("player1");
const QString player2 = QStringLiteral("player2");
const QString server = QStringLiteral("server");
const QString client = QStringLiteral("client");
const QString port = QStringLiteral("port");
const QString address = QStringLiteral("address");
const QString name = QStringLiteral("name");
const QString checkStyle = QStringLiteral("check-style");

// The argument in which the parser found an unknown option, as the user typed it: the parser
// names the option without its dashes or its value, and a word after a single dash is a row
// of short options, each of which it names alone.
QString typedOption(const QStringList &arguments, const QString &option)
{
    const QString longOption = QStringLiteral("--") + option;
    for (const QString &argument : arguments.mid(1)) {   // after the program's name
        if (argument == QLatin1String("--"))
            break;   // the options end here
        if (argument == longOption || argument.startsWith(longOption + u'='))
            return argument;
        if (option.size() == 1 && argument.startsWith(u'-') && !argument.startsWith(QLatin1String("--")) &&
            argument.contains(option))
            return argument;
    }
    return option;
}

QString unknownOptionsText(const QStringList &arguments, const QStringList &names)
{
    QStringList typed;
    for (const QString &option : names)
        typed << quotedName(typedOption(arguments, option));
    typed.removeDuplicates();
    //: %1: the option as it was typed, quoted.
    return typed.size() == 1 ? CommandLine::tr("Unknown option %1.").arg(typed.first())
                             //: %1: the options as they were typed, each quoted, with commas between them.
                             : CommandLine::tr("Unknown options %1.").arg(typed.join(QLatin1String(", ")));
}

// A number as the dialog writes one: in its shortest decimal form, which reads back the same.
QString numberText(double number)
{
    // The number 12.0 becomes "12" and 0.5 stays "0.5"; a fixed precision could add digits or lose
    // them.
    return QString::number(number, 'g', QLocale::FloatingPointShortest);
}

} // namespace

CommandLine::CommandLine(const QStringList &arguments)
{
    // The parser must know the options before it parses, or it would report each of them as
    // unknown.
    declareOptions();
    // parse() only reports failure, whereas process() would print and exit by itself and needs an
    // application object.
    if (!m_parser.parse(arguments)) {
        m_action = Action::Refuse;
        // Other failures, such as an option that lacks its value, keep Qt's own wording.
        m_error = m_parser.unknownOptionNames().isEmpty() ? m_parser.errorText()
                                                          : unknownOptionsText(arguments, m_parser.unknownOptionNames());
        // chosenAction is not reached, so --help beside an unknown option is refused too.
        return;
    }
    m_action = chosenAction();
}

void CommandLine::declareOptions()
{
    m_parser.setApplicationDescription(
        //: The first lines of --help. "New game" names the dialog.
        tr("Krellum: two players take turns placing X and O on a board with obstacles; a line wins.\n"
           "The New game dialog opens first; the options preset its start values."));
    m_parser.addOptions({
        {{QStringLiteral("h"), help}, tr("Show the options and exit.")},
        {{QStringLiteral("v"), version}, tr("Print the version and exit.")},
        //: %1: the sizes the board may have, such as "1 to 48 squares a side".
        {size, tr("Preset the board's size, %1.").arg(settingBounds::boardSizeText()),
         //: The value after --size, as --help shows it: --size <squares>.
         tr("squares")},
        {cellsToWin, tr("Preset how many marks in a row win."),
         //: The value after an option, as --help shows it: --obstacles <count>.
         tr("count")},
        {obstacles, tr("Preset how many squares obstacles block."), tr("count")},
        //: "Default" is the built-in style's name, which --style takes as it is.
        {style, tr("Preset the style: Default or the name of a style folder."),
         //: The value after an option, as --help shows it: --style <name>.
         tr("name")},
        //: "Play sounds" names the New game dialog's check box.
        {sounds, tr("Preset \"Play sounds\" on.")},
        {mute, tr("Preset \"Play sounds\" off.")},
        {player1, tr("Preset the first player's name; the first player plays X and moves first."),
         tr("name")},
        {player2, tr("Preset the second player's name."), tr("name")},
        {server, tr("Open the dialog on its Remote tab with Server chosen.")},
        {client, tr("Open the dialog on its Remote tab with Client chosen.")},
        {port, tr("Preset both port boxes, the server's and the client's."),
         //: The value after --port, as --help shows it: --port <port>.
         tr("port")},
        {address, tr("Preset the server's address, for a client."),
         //: The value after --address, as --help shows it: --address <host>.
         tr("host")},
        //: "Your name" names the New game dialog's box.
        {name, tr("Preset \"Your name\", shown before your chat lines."), tr("name")},
        {checkStyle,
         //: "--style" stays as it is.
         tr("Check a style without opening a window: an installed style's name, as --style takes it, or "
            "a style folder's path. One line for each of its files says whether the game uses it as it "
            "is, pads it, crops it, or leaves it and why; a summary follows. Exits with 0 when every file "
            "is used, 1 otherwise."),
         //: The value after --check-style, as --help shows it: --check-style <style>.
         tr("style")},
    });
}

CommandLine::Action CommandLine::chosenAction()
{
    if (m_parser.isSet(help))
        return Action::ShowHelp;
    if (m_parser.isSet(version))
        return Action::ShowVersion;
    if (!m_parser.positionalArguments().isEmpty()) {
        //: %1: the argument, quoted.
        m_error = tr("Unexpected argument %1.").arg(quotedName(m_parser.positionalArguments().first()));
        return Action::Refuse;
    }
    if (m_parser.isSet(checkStyle)) {
        m_styleToCheck = m_parser.value(checkStyle);
        return Action::CheckStyle;
    }
    return readPresets() ? Action::Play : Action::Refuse;
}

// The chain stops at the first failure, so with two bad numbers only the earlier one in this order
// is reported. The text options cannot fail and come last. After a failure the presets may be
// partly filled, which is harmless to the outcome because the action is then Refuse.
bool CommandLine::readPresets()
{
    if (!readNumberOption(size, m_presets.boardSize) || !readNumberOption(cellsToWin, m_presets.cellsToWin) ||
        !readNumberOption(obstacles, m_presets.obstacles) || !readNumberOption(port, m_presets.port) || !readSounds() ||
        !readMode())
        return false;
    readText(style, m_presets.style);
    readText(player1, m_presets.player1);
    readText(player2, m_presets.player2);
    readText(address, m_presets.address);
    readText(name, m_presets.localName);
    return true;
}

bool CommandLine::readNumberOption(const QString &option, std::optional<QString> &preset)
{
    if (!m_parser.isSet(option))
        return true;
    const QString value = m_parser.value(option);
    const std::optional<double> number = leadingNumber(value);
    if (!number || !std::isfinite(*number)) {
        //: Completes "The value of --size is not %2".
        const QString what = number ? tr("a finite number")
                                    //: Completes "The value of --size is not %2".
                                    : tr("a number");
        //: %1: the option's name; %2: "a number" or "a finite number", as translated; %3: the value, quoted.
        m_error = tr("The value of --%1 is not %2: %3.").arg(option, what, quotedName(value));
        return false;
    }
    preset = numberText(*number);
    return true;
}

// An empty value, as in "--player1=", still sets the preset, which keeps it distinct from an
// option left out.
void CommandLine::readText(const QString &option, std::optional<QString> &preset) const
{
    if (m_parser.isSet(option))
        preset = m_parser.value(option);
}

bool CommandLine::readSounds()
{
    if (m_parser.isSet(sounds) && m_parser.isSet(mute)) {
        m_error = tr("--sounds and --mute contradict each other.");
        return false;
    }
    if (m_parser.isSet(sounds) || m_parser.isSet(mute))
        m_presets.playSounds = m_parser.isSet(sounds);
    return true;
}

bool CommandLine::readMode()
{
    if (m_parser.isSet(server) && m_parser.isSet(client)) {
        m_error = tr("--server and --client contradict each other.");
        return false;
    }
    if (m_parser.isSet(server))
        m_presets.mode = DialogPresets::Mode::Server;
    else if (m_parser.isSet(client))
        m_presets.mode = DialogPresets::Mode::Client;
    return true;
}
