#pragma once

namespace modGame {

// Turns ObstacleCount free cells of the fresh board into obstacles, at random.
void PlaceObstacles();

// Keeps ObstacleCount between 0 and the number of cells, so that every obstacle can be placed.
void boundObstacleCount();

} // namespace modGame
