// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "core/obstacles.h"

#include "core/gameHost.h"
#include "core/modDefs.h"
#include "core/settingBounds.h"

#include <QTime>

#include <algorithm>
#include <cmath>
#include <random>

namespace modGame {

namespace {

float secondsSinceMidnight()
{
    return float(QTime::currentTime().msecsSinceStartOfDay() / 1000.0);
}

// Values in [0, 1) from a generator seeded afresh for each placing.
class UnitRandom {
public:
    // Milliseconds keep the time of day's fraction in the seed.
    explicit UnitRandom(float seed) : m_generator(std::mt19937::result_type(std::llround(double(seed) * 1000.0))) {}

    // Scales a draw from [0, 1) and rounds down, giving 0 to limit - 1: with a limit of 8, a draw
    // of 0.99 becomes 7.92 and then 7.
    int16_t below(int16_t limit) { return int16_t(std::floor(m_unitInterval(m_generator) * limit)); }

private:
    std::mt19937 m_generator;
    std::uniform_real_distribution<double> m_unitInterval{0.0, 1.0};
};

} // namespace

void boundObstacleCount(State &state)
{
    // The dialog's boards are square; the shorter side keeps any other within its cells too.
    const BoardArray &board = state.field.Board;
    const double limit = settingBounds::obstacleLimit(std::min(board.width(), board.height()));
    state.settings.ObstacleCount =
        int16_t(std::clamp<double>(state.settings.ObstacleCount, settingBounds::FewestObstacles, limit));
}

// Needs a freshly allocated board and a bounded count, or the search for a free square might not
// end. The same seed, board size and count repeat the same layout, as long as x is drawn before y.
void PlaceObstacles(State &state, GameHost &host)
{
    const Settings &settings = state.settings;
    // A client's obstacles come from the network's seed, the same in every game; the two
    // boards of a linked game need not agree, as each side plays its own.
    UnitRandom random(settings.GameMode == ClientGame ? host.NetSeed() : secondsSinceMidnight());
    BoardArray &board = state.field.Board;
    for (int placed = 0; placed < settings.ObstacleCount; ++placed) {
        int16_t x, y;
        // An occupied square is drawn again, so no obstacle is lost to a duplicate.
        do {
            x = random.below(settings.BoardWidth);
            y = random.below(settings.BoardHeight);
        } while (board(x, y).Occupied);
        board(x, y) = BoardCell{true, ObstacleOwner};
    }
}

} // namespace modGame
