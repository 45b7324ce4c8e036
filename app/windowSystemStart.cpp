// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "app/windowSystemStart.h"

#include "app/terminalText.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace {

constexpr int NoDisplay = 1;

// A message of Qt's with its context, which only points at text that may not outlive it.
struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

QtMessageHandler handlerBefore = nullptr;
QString noDisplay;
// Qt's threads of the start (D-Bus's, for one) may report at the same time.
std::mutex heldLock;
QList<HeldMessage> held;

// A fatal message while the window system is reached means that Qt found no platform that
// opens: Qt would abort as soon as this returns, so it never does.
void holdOrEnd(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(terminalText(noDisplay)));
        std::fflush(nullptr);
        std::_Exit(NoDisplay);
    }
    const std::lock_guard<std::mutex> lock(heldLock);
    held.append({type, context.file, context.line, context.function, context.category, text});
}

void printHeld()
{
    const std::lock_guard<std::mutex> lock(heldLock);
    for (const HeldMessage &message : std::exchange(held, {})) {
        const QMessageLogContext context(message.file.constData(), message.line, message.function.constData(),
                                         message.category.constData());
        handlerBefore(message.type, context, message.text);
    }
}

// Those of the variables that are set, with their values, as the line shows them.
QStringList settingsOf(const QProcessEnvironment &environment, const QStringList &names)
{
    QStringList settings;
    for (const QString &name : names) {
        const QString value = environment.value(name);
        if (!value.isEmpty())
            settings << name + u' ' + quotedName(value);
    }
    return settings;
}

} // namespace

std::unique_ptr<QApplication> startWindowSystem(int &argc, char **argv, const QString &noDisplayLine)
{
    noDisplay = noDisplayLine;
    handlerBefore = qInstallMessageHandler(holdOrEnd);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(handlerBefore);
    printHeld();
    return application;
}

QString noDisplayText(const QProcessEnvironment &environment)
{
    //: The variable names stay as they are.
    const QString what = QCoreApplication::translate(
        "windowSystemStart", "set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland)");
    const QStringList displays = {QStringLiteral("DISPLAY"), QStringLiteral("WAYLAND_DISPLAY")};
    if (settingsOf(environment, displays).isEmpty()) {
        //: %1: what to set, as translated above.
        return QStringLiteral("krellum: ") +
               QCoreApplication::translate("windowSystemStart", "There is no display to show the game on; %1.")
                   .arg(what);
    }
    // The platform too, which may be one that cannot open the display that is set.
    const QStringList settings = settingsOf(environment, displays + QStringList{QStringLiteral("QT_QPA_PLATFORM")});
    //: %1: the display variables that are set, with their values; %2: what to set, as translated above.
    return QStringLiteral("krellum: ") +
           QCoreApplication::translate(
               "windowSystemStart", "The display could not be opened (%1); %2 to one that is running.")
               .arg(settings.join(QStringLiteral(", ")), what);
}
