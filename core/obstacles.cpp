#include "obstacles.h"

#include "modDefs.h"
#include "programHooks.h"

#include <QTime>

#include <algorithm>
#include <cmath>
#include <random>

namespace modGame {

namespace {

std::mt19937 generator;
std::uniform_real_distribution<double> unitInterval(0.0, 1.0);

float secondsSinceMidnight()
{
    return float(QTime::currentTime().msecsSinceStartOfDay() / 1000.0);
}

void reseed(float seed)
{
    // Milliseconds keep the time of day's fraction in the seed.
    generator.seed(std::mt19937::result_type(std::llround(double(seed) * 1000.0)));
    unitInterval.reset();
}

int16_t drawBelow(int16_t limit)
{
    return int16_t(std::floor(unitInterval(generator) * limit));
}

} // namespace

void boundObstacleCount()
{
    const int cells = state.settings.BoardWidth * state.settings.BoardHeight;
    state.settings.ObstacleCount = int16_t(std::clamp<int>(state.settings.ObstacleCount, 0, cells));
}

void PlaceObstacles()
{
    const Settings &settings = state.settings;
    reseed(settings.GameMode == ClientGame ? hooks.NetSeed() : secondsSinceMidnight());
    BoardArray &board = state.field.Board;
    for (int placed = 0; placed < settings.ObstacleCount; ++placed) {
        int16_t x, y;
        do {
            x = drawBelow(settings.BoardWidth);
            y = drawBelow(settings.BoardHeight);
        } while (board(x, y).Occupied);
        board(x, y) = BoardCell{true, ObstacleOwner};
    }
}

} // namespace modGame
