#pragma once

#include <cstdint>

namespace modGame {

inline constexpr int16_t MarkRefused = 1;
inline constexpr int16_t MarkAccepted = 0;

void NewGame();
int16_t PlaceMark(const int16_t &x, const int16_t &y);
void NextTurn();

} // namespace modGame
