// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ui/dialogPresets.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

// What the program was asked to do on its command line: play (with start values for the New
// game dialog), print its help or version, check a style, or nothing, for a command
// line it cannot take. It is read before the window system is reached, so that a wrong
// option needs no display, with an application object of any kind, which translates its texts.
class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    enum class Action { Play, ShowHelp, ShowVersion, CheckStyle, Refuse };

    explicit CommandLine(const QStringList &arguments);

    Action action() const { return m_action; }
    // Why the command line was refused; what it quotes from the command line has its control
    // characters escaped.
    QString error() const { return m_error; }
    // The options and what they do; needs an application object, for the program's name.
    QString helpText() const { return m_parser.helpText(); }
    // A style's name or a folder's path, as given.
    QString styleToCheck() const { return m_styleToCheck; }
    const DialogPresets &presets() const { return m_presets; }

private:
    void declareOptions();
    Action chosenAction();
    bool readPresets();
    bool readNumberOption(const QString &option, std::optional<QString> &preset);
    void readText(const QString &option, std::optional<QString> &preset) const;
    bool readMode();
    bool readSounds();

    QCommandLineParser m_parser;
    Action m_action = Action::Play;
    QString m_error;
    QString m_styleToCheck;
    DialogPresets m_presets;
};
