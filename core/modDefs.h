// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/boardArray.h"
#include "core/boardCell.h"

#include <QString>

#include <array>
#include <cstdint>

// A colour with red in the lowest byte, green in the next and blue in the third.
constexpr uint32_t rgbColor(uint8_t red, uint8_t green, uint8_t blue)
{
    return uint32_t(red) | uint32_t(green) << 8 | uint32_t(blue) << 16;
}

struct PlayerInfo {
    QString Name;
    bool Computer = false;   // recorded from the dialog; nothing plays for the computer
};

enum GameModes : uint8_t { LocalGame = 0, ServerGame = 1, ClientGame = 2 };

// The settings chosen in the new-game dialog; they hold from one game to the next.
struct Settings {
    int16_t BoardWidth = 8;
    int16_t BoardHeight = 8;
    int16_t CellsToWin = 4;
    int16_t ObstacleCount = 12;
    QString StyleName;
    bool PlaySounds = false;
    uint8_t GameMode = LocalGame;
    int32_t ServerPort = 0;
    int32_t ClientPort = 0;
    QString RemoteAddress;
    QString LocalName;
};

struct Field {
    BoardArray Board;
    std::array<PlayerInfo, 2> Players;   // index 0 plays X and moves first
};

struct GameState {
    int16_t CurrentPlayer = 0;
    int16_t TurnNumber = 0;
    int16_t MovesMade = 0;
    bool GameActive = false;
    int16_t FreeCells = 0;
    WinningLine WinLine;
};

struct Palette {
    uint32_t BackColor = rgbColor(31, 31, 31);
    uint32_t GridColor = rgbColor(0, 0, 127);
    uint32_t XColor = rgbColor(127, 0, 0);
    uint32_t OColor = rgbColor(0, 127, 0);
    uint32_t ObstacleColor = rgbColor(127, 127, 127);
    uint32_t HighlightColor = rgbColor(255, 255, 0);
};

struct Metrics {
    int16_t CellSize = 128;
    int16_t PenWidth = 4;
};

namespace modDefs {

// "Version 0.2 Build 19": the program's version as the caption shows it.
QString programVersionText();

} // namespace modDefs

// The program's whole state, each item at its value at program start. The program makes one
// in main and hands it to those who read or change it.
struct State {
    Settings settings;
    Field field;
    GameState game;
    Palette palette;
    Metrics metrics;
    bool DebugRowChecking = false;
    QString VersionText = modDefs::programVersionText();
};

namespace modDefs {

// Puts every item back at its value at start.
void InitDefaults(State &state);
// A fresh board of the settings' size, every cell free.
void AllocateBoard(State &state);

} // namespace modDefs
