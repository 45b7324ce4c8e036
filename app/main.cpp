// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "app/commandLine.h"
#include "app/program.h"
#include "app/styleNames.h"
#include "app/terminalText.h"
#include "app/windowSystemStart.h"
#include "core/drawnStyle.h"
#include "core/modDefs.h"
#include "core/modMain.h"
#include "view/boardAccessible.h"
#include "stylefiles/styleCheck.h"
#include "stylefiles/styleFolder.h"
#include "stylefiles/styleList.h"
#include "ui/translationCatalogues.h"

#include <QApplication>

#include <cstdio>
#include <memory>
#include <optional>
#include <variant>

namespace {

constexpr int RefusedCommandLine = 2;

QStringList argumentsOf(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// Everything printed goes through these, so that no control character from a name the
// user gave, or from one in their files, reaches the terminal raw.
int refuse(const QString &reason)
{
    //: Printed after the reason why the command line was refused; the command stays as it is.
    const QString hint = QCoreApplication::translate("main", "Try 'krellum --help' for the options.");
    std::fprintf(stderr, "krellum: %s\n%s\n", qPrintable(terminalText(reason, LineFeeds::Kept)), qPrintable(hint));
    return RefusedCommandLine;
}

int print(const QString &text)
{
    std::fputs(qPrintable(terminalText(text, LineFeeds::Kept)), stdout);
    return 0;
}

// Qt's own warnings go to the terminal too, and may quote a path or a name.
void printQtMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    std::fprintf(stderr, "%s\n", qPrintable(terminalText(qFormatLogMessage(type, context, message), LineFeeds::Kept)));
}

int printStyleCheck(const QString &styleOrFolder)
{
    const QString stylesFolder = findStylesFolder(QCoreApplication::applicationDirPath());
    const QString folder = folderToCheck(stylesFolder, styleOrFolder);
    const StyleFileFault fault = styleFolderFault(folder);
    if (fault != StyleFileFault::None)
        return refuse(uncheckableText(stylesFolder, styleOrFolder, fault));
    const StyleReport report = checkStyle(folder);
    print(report.lines.join(u'\n') + u'\n');
    return report.everyFileUsed ? 0 : 1;
}

// What the command line asks for that needs no window; its exit status.
int runWithoutWindows(const CommandLine &commandLine)
{
    switch (commandLine.action()) {
    case CommandLine::Action::ShowHelp:
        return print(commandLine.helpText());
    case CommandLine::Action::ShowVersion:
        return print(QStringLiteral("Krellum %1\n").arg(modDefs::programVersionText()));
    case CommandLine::Action::CheckStyle:
        return printStyleCheck(commandLine.styleToCheck());
    default:
        return refuse(commandLine.error());
    }
}

// A preset style must be one the dialog offers. It is looked up before the window system is
// reached, so that the refusal is printed even where no display can be opened.
std::optional<QString> unofferedStyleText(const std::optional<QString> &style)
{
    if (!style || *style == drawnStyleName())
        return std::nullopt;
    const QString stylesFolder = findStylesFolder(QCoreApplication::applicationDirPath());
    if (styleEntries(stylesFolder).contains(*style))
        return std::nullopt;
    return noStyleText(stylesFolder, *style);
}

void installTranslationsBesideProgram()
{
    installTranslations(findTranslationsFolder(QCoreApplication::applicationDirPath()));
}

struct GameStart {
    DialogPresets presets;
    QString noDisplayLine;
};

// What the game is to start with, or the exit status of what the command line asked for
// instead. It is read with no window system, so that a wrong option needs no display, and in
// the user's language, which needs an application object. Qt sees the program's name alone:
// the options are the game's, and Qt would take --style for a widget style of its own.
std::variant<GameStart, int> readCommandLine(int argc, char *argv[])
{
    int programNameOnly = 1;
    const QCoreApplication application(programNameOnly, argv);
    installTranslationsBesideProgram();
    const CommandLine commandLine(argumentsOf(argc, argv));
    if (commandLine.action() != CommandLine::Action::Play)
        return runWithoutWindows(commandLine);
    if (const std::optional<QString> refusal = unofferedStyleText(commandLine.presets().style))
        return refuse(*refusal);
    return GameStart{commandLine.presets(), noDisplayText(QProcessEnvironment::systemEnvironment())};
}

} // namespace

int main(int argc, char *argv[])
{
    qInstallMessageHandler(printQtMessage);
    std::variant<GameStart, int> start = readCommandLine(argc, argv);
    if (const int *status = std::get_if<int>(&start))
        return *status;
    GameStart &game = *std::get_if<GameStart>(&start);

    int programNameOnly = 1;   // see readCommandLine
    const std::unique_ptr<QApplication> windowSystem = startWindowSystem(programNameOnly, argv, game.noDisplayLine);
    QApplication &application = *windowSystem;
    installTranslationsBesideProgram();
    const QString stylesFolder = findStylesFolder(QCoreApplication::applicationDirPath());
    setApplicationIcon();
    boardAccessible::install();
    State state;
    Program program(state, stylesFolder, std::move(game.presets));
    modMain::Main(state, program);
    return application.exec();
}
