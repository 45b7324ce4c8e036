// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

class GameHost;
struct State;

// The game controller: starting games, placing marks, passing turns and ending games.
namespace modGame {

inline constexpr int16_t MarkRefused = 1;
inline constexpr int16_t MarkAccepted = 0;

void NewGame(State &state, GameHost &host);
int16_t PlaceMark(State &state, GameHost &host, const int16_t &x, const int16_t &y);
void NextTurn(State &state);

// A board square chosen by a click or by the keyboard: the mover's mark there, and the
// next turn while the game goes on; "no.wav" when no game runs or the square is refused.
void chooseSquare(State &state, GameHost &host, int16_t x, int16_t y);

} // namespace modGame
