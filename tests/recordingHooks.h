/*
 * Turns calls made through the shared hooks into lines of text in one list, which a test empties
 * or searches by prefix. The hooks and the state live outside the object, so two recorders cannot
 * work side by side. A second one would take over the hooks, and its destruction would clear them
 * for the first.
 */
#pragma once

#include "modDefs.h"
#include "programHooks.h"

#include <QRegularExpression>
#include <QStringList>

#include <utility>

// Restores the start state and fills every hook of the core with a recorder, so a test
// sees each call the core makes to the rest of the program, in order.
struct RecordingHooks {
    QStringList calls;
    bool answerYes = true;

    RecordingHooks()
    {
        state = State{};
        hooks = ProgramHooks{};
        // Each hook holds a copy of this lambda, which points at this object, so a copied recorder
        // would not receive the calls.
        auto record = [this](const QString &call) { calls << call; };
        hooks.LogLine = [record](const QString &text) { record(QStringLiteral("log ") + text); };
        hooks.PlayStyleSound = [record](const QString &file) { record(QStringLiteral("sound ") + file); };
        hooks.ShowResult = [record](const QString &text) { record(QStringLiteral("box ") + text); };
        hooks.ConfirmEndGame = [this, record] {
            record(QStringLiteral("confirm"));
            // Read at the time of the call, so a test can change the answer between calls.
            return answerYes;
        };
        hooks.ShowNewGameDialog = [record] { record(QStringLiteral("dialog")); };
        hooks.NetStart = [record] { record(QStringLiteral("netStart")); };
        hooks.AttachBoard = [record] { record(QStringLiteral("attach")); };
        hooks.RedrawBoard = [record] { record(QStringLiteral("redraw")); };
        hooks.RefreshBoard = [record] { record(QStringLiteral("refresh")); };
        hooks.UpdateStatus = [record] { record(QStringLiteral("status")); };
        hooks.ShowMainWindow = [record] { record(QStringLiteral("show")); };
        hooks.DrawCell = [record](int16_t x, int16_t y) { record(QStringLiteral("draw %1,%2").arg(x).arg(y)); };
        hooks.HighlightCell = [record](int16_t x, int16_t y, uint32_t colour) {
            // Cell 3,4 with colour 0xFF gives "frame 3,4 0000ff".
            record(QStringLiteral("frame %1,%2 %3").arg(x).arg(y).arg(colour, 6, 16, QLatin1Char('0')));
        };
        hooks.HighlightLine = [record](const WinningLine &) { record(QStringLiteral("highlight")); };
        // Runs with the recorders in place, so any hook it calls is recorded too.
        modDefs::InitDefaults();
    }

    ~RecordingHooks()
    {
        // The recorders must not outlive the object they point at.
        hooks = ProgramHooks{};
        state = State{};
    }

    QStringList take()
    {
        return std::exchange(calls, {});
    }

    QStringList callsStartingWith(const QString &prefix) const
    {
        // Escaped, the prefix matches literally; "draw 1,2" also finds "draw 1,25".
        return calls.filter(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(prefix)));
    }
};
