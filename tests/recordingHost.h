// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/gameHost.h"
#include "core/styleFileNames.h"

#include <QRegularExpression>
#include <QStringList>

#include <functional>
#include <utility>

// The call that a request to play one of a style's sounds is recorded as.
inline QString soundCall(std::string_view file)
{
    return QStringLiteral("sound ") + styleFiles::name(file);
}

// The rest of the program as a recorder: each call the game's rules make of it, in order, as
// a line of text, so a test sees what the core asked for. What the program asks the user or
// waits for is answered at once. A test that needs a real part
// overrides that operation, or gives the dialog something to do.
class RecordingHost : public GameHost {
public:
    QStringList calls;
    bool answerYes = true;                 // to "Are you sure you want to end the current game?"
    float seed = 0;                        // what NetSeed returns
    std::function<void()> onDialog = [] {};   // what the new-game dialog does before it closes

    QStringList take() { return std::exchange(calls, {}); }

    QStringList callsStartingWith(const QString &prefix) const
    {
        return calls.filter(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(prefix)));
    }

    void LoadNewGameDialog() override { record(QStringLiteral("load dialog")); }
    void UnloadNewGameDialog() override { record(QStringLiteral("unload dialog")); }
    void ShowNewGameDialog(std::function<void()> accepted) override
    {
        record(QStringLiteral("dialog"));
        onDialog();
        accepted();
    }
    void LoadMainWindow(std::function<void()> firstGameActive) override
    {
        record(QStringLiteral("load main"));
        firstGameActive();
    }
    void ShowMainWindow() override { record(QStringLiteral("show")); }
    void SetMainCaption(const QString &caption) override { record(QStringLiteral("caption ") + caption); }
    void UpdateStatus() override { record(QStringLiteral("status")); }
    void ConfirmEndGame(std::function<void()> yes) override
    {
        record(QStringLiteral("confirm"));
        if (answerYes)
            yes();
    }
    void ShowResult(const QString &text) override { record(QStringLiteral("box ") + text); }
    void EndProcess() override { record(QStringLiteral("end")); }

    void AttachBoard() override { record(QStringLiteral("attach")); }
    void RedrawBoard() override { record(QStringLiteral("redraw")); }
    void DrawCell(int16_t x, int16_t y) override { record(QStringLiteral("draw %1,%2").arg(x).arg(y)); }
    void HighlightCell(int16_t x, int16_t y, uint32_t colour) override
    {
        record(QStringLiteral("frame %1,%2 %3").arg(x).arg(y).arg(colour, 6, 16, QLatin1Char('0')));
    }
    void HighlightLine(const WinningLine &) override { record(QStringLiteral("highlight")); }
    void RefreshBoard() override { record(QStringLiteral("refresh")); }
    void ReleaseStyle() override { record(QStringLiteral("release")); }
    void PlayStyleSound(const QString &file) override { record(QStringLiteral("sound ") + file); }

    void LogLine(const QString &text) override { record(QStringLiteral("log ") + text); }
    void NetStart(std::function<void()> ready) override
    {
        record(QStringLiteral("netStart"));
        ready();
    }
    float NetSeed() override { return seed; }

protected:
    void record(const QString &call) { calls << call; }
};
