// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

class GameHost;
struct State;

namespace modGame {

// Turns ObstacleCount free cells of the fresh board into obstacles, at random: seeded from
// the time of day, or in a client game from the network's seed.
void PlaceObstacles(State &state, GameHost &host);

// Keeps ObstacleCount within the bounds the dialog holds it to, against the board's size as
// allocated, wherever the settings came from: every obstacle then finds a free cell.
void boundObstacleCount(State &state);

} // namespace modGame
