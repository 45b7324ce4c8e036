// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/boardCell.h"

#include <QString>

#include <cstdint>
#include <functional>

// What the game's rules need from the rest of the program: the windows, the board painter
// and its styles, the sounds, the log and the network. The core cannot include those folders
// (they build on it), so it names their operations here; the program implements them once,
// and a test implements them with a recorder. Each operation keeps the name the rest of the
// program knows it by.
//
// Nothing here waits for the user or the network: an operation that asks or waits returns at
// once, and the step that follows runs when the answer or the connection has come, from the
// event loop.
class GameHost {
public:
    virtual ~GameHost() = default;

    // Windows
    virtual void LoadNewGameDialog() = 0;
    virtual void UnloadNewGameDialog() = 0;
    // Modal; accepted runs once the user has accepted it.
    virtual void ShowNewGameDialog(std::function<void()> accepted) = 0;
    // The window's load handler sets up the first game once the event loop runs;
    // firstGameActive runs when that game is active.
    virtual void LoadMainWindow(std::function<void()> firstGameActive) = 0;
    virtual void ShowMainWindow() = 0;
    virtual void SetMainCaption(const QString &caption) = 0;
    virtual void UpdateStatus() = 0;
    // Asks whether to end the running game; yes runs on Yes, and No leaves everything as it is.
    virtual void ConfirmEndGame(std::function<void()> yes) = 0;
    // Announces a win or a tie; the box stays open, modal, until the user closes it.
    virtual void ShowResult(const QString &text) = 0;
    // Ends the program: the event loop returns at once, and no window handles an event after it.
    virtual void EndProcess() = 0;

    // Board painter, styles and sounds
    virtual void AttachBoard() = 0;
    virtual void RedrawBoard() = 0;
    virtual void DrawCell(int16_t x, int16_t y) = 0;
    virtual void HighlightCell(int16_t x, int16_t y, uint32_t colour) = 0;
    virtual void HighlightLine(const WinningLine &line) = 0;
    virtual void RefreshBoard() = 0;
    virtual void ReleaseStyle() = 0;
    virtual void PlayStyleSound(const QString &file) = 0;

    // Log and network
    virtual void LogLine(const QString &text) = 0;
    // ready runs once the connection the settings ask for stands, or its wait has ended
    // without one; in a local game at once.
    virtual void NetStart(std::function<void()> ready) = 0;
    virtual float NetSeed() = 0;
};
