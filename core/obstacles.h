// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

class GameHost;
struct State;

namespace modGame {

// Turns ObstacleCount free cells of the fresh board into obstacles, at random: seeded from
// the time of day, or in a client game from the network's seed.
void PlaceObstacles(State &state, GameHost &host);

// Keeps ObstacleCount between 0 and the number of cells, so that every obstacle can be placed.
void boundObstacleCount(State &state);

} // namespace modGame
