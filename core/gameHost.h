// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/boardCell.h"

#include <QString>

#include <cstdint>

// What the game's rules need from the rest of the program: the windows, the board painter
// and its styles, the sounds, the log and the network. The core cannot include those folders
// (they build on it), so it names their operations here; the program implements them once,
// and a test implements them with a recorder. Each operation keeps the name the rest of the
// program knows it by.
class GameHost {
public:
    virtual ~GameHost() = default;

    // Windows
    virtual void LoadNewGameDialog() = 0;
    virtual void UnloadNewGameDialog() = 0;
    virtual void ShowNewGameDialog() = 0;   // modal; returns after Accept
    virtual void LoadMainWindow() = 0;
    virtual void ShowMainWindow() = 0;
    virtual void SetMainCaption(const QString &caption) = 0;
    virtual void UpdateStatus() = 0;
    virtual bool ConfirmEndGame() = 0;   // Yes is true
    virtual void ShowResult(const QString &text) = 0;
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
    virtual void NetStart() = 0;
    virtual float NetSeed() = 0;
};
