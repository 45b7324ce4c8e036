#pragma once

#include "boardArray.h"
#include "boardCell.h"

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
    // True from the dialog's Accept until the new board exists: the settings already
    // describe the new game while Board still holds the old one, so nothing may read it.
    bool settingUp = false;
};

struct Palette {
    uint32_t BackColor = 0;
    uint32_t GridColor = 0;
    uint32_t XColor = 0;
    uint32_t OColor = 0;
    uint32_t ObstacleColor = 0;
    uint32_t HighlightColor = 0;
};

struct Metrics {
    int16_t CellSize = 128;
    int16_t PenWidth = 4;
};

// The whole process-wide state, each item at its value at program start.
struct State {
    Settings settings;
    Field field;
    GameState game;
    Palette palette;
    Metrics metrics;
    bool DebugRowChecking = false;
    QString VersionText;
};

extern State state;

namespace modDefs {

void InitDefaults();
void AllocateBoard();

QString versionText(int major, int minor, int revision);

} // namespace modDefs
