// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "app/windowSystemStart.h"

#include "app/terminalText.h"

#include <QByteArray>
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
// Qt's threads of the start (D-Bus's, for one) may report at the same time.
std::mutex heldLock;
QList<HeldMessage> held;

// A fatal message while the window system is reached means that Qt found no platform that
// opens: Qt would abort as soon as this returns, so it never does.
void holdOrEnd(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        const QString line = noDisplayText(QProcessEnvironment::systemEnvironment());
        std::fprintf(stderr, "%s\n", qPrintable(terminalText(line)));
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

std::unique_ptr<QApplication> startWindowSystem(int &argc, char **argv)
{
    handlerBefore = qInstallMessageHandler(holdOrEnd);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(handlerBefore);
    printHeld();
    return application;
}

QString noDisplayText(const QProcessEnvironment &environment)
{
    const QString what = QStringLiteral("set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland)");
    const QStringList displays = {QStringLiteral("DISPLAY"), QStringLiteral("WAYLAND_DISPLAY")};
    if (settingsOf(environment, displays).isEmpty())
        return QStringLiteral("krellum: There is no display to show the game on; %1.").arg(what);
    // The platform too, which may be one that cannot open the display that is set.
    const QStringList settings = settingsOf(environment, displays + QStringList{QStringLiteral("QT_QPA_PLATFORM")});
    return QStringLiteral("krellum: The display could not be opened (%1); %2 to one that is running.")
        .arg(settings.join(QStringLiteral(", ")), what);
}
