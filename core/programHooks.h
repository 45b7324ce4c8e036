#pragma once

#include "boardCell.h"

#include <QString>

#include <cstdint>
#include <functional>

// The operations the game core needs from the windows, the painter, the sounds, the log
// and the network. The core cannot include those folders (they build on it), so the
// program fills these in once at start-up and a test fills them with what it needs.
// Each starts as a harmless no-op.
struct ProgramHooks {
    // Windows
    std::function<void()> LoadNewGameDialog = [] {};
    std::function<void()> UnloadNewGameDialog = [] {};
    std::function<void()> ShowNewGameDialog = [] {};   // modal; returns after Accept
    std::function<void()> LoadMainWindow = [] {};
    std::function<void()> ShowMainWindow = [] {};
    std::function<void(const QString &)> SetMainCaption = [](const QString &) {};
    std::function<void()> UpdateStatus = [] {};
    std::function<bool()> ConfirmEndGame = [] { return true; };   // Yes = true
    std::function<void(const QString &)> ShowResult = [](const QString &) {};
    std::function<void()> EndProcess = [] {};

    // Board painter and styles
    std::function<void()> AttachBoard = [] {};
    std::function<void()> RedrawBoard = [] {};
    std::function<void(int16_t, int16_t)> DrawCell = [](int16_t, int16_t) {};
    std::function<void(int16_t, int16_t, uint32_t)> HighlightCell = [](int16_t, int16_t, uint32_t) {};
    std::function<void(const WinningLine &)> HighlightLine = [](const WinningLine &) {};
    std::function<void()> RefreshBoard = [] {};
    std::function<void()> ReleaseStyle = [] {};
    std::function<void(const QString &)> PlayStyleSound = [](const QString &) {};

    // Log and network
    std::function<void(const QString &)> LogLine = [](const QString &) {};
    std::function<void()> NetStart = [] {};
    std::function<float()> NetSeed = [] { return 0.0f; };
};

extern ProgramHooks hooks;
