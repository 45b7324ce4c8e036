// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <functional>

class GameHost;
struct State;

// The game controller: starting games, placing marks, passing turns and ending games.
namespace modGame {

inline constexpr int16_t MarkRefused = 1;
inline constexpr int16_t MarkAccepted = 0;

// Asks, while a game runs, and shows the dialog; the new game is set up once the dialog is
// accepted and the connection it asks for has been waited for, and then whenActive runs.
// NewGame itself returns at once.
void NewGame(State &state, GameHost &host, std::function<void()> whenActive = [] {});
int16_t PlaceMark(State &state, GameHost &host, const int16_t &x, const int16_t &y);
void NextTurn(State &state);

// A board square chosen by a click or by the keyboard: the mover's mark there, and the
// next turn while the game goes on; "no.wav" when no game runs or the square is refused.
void chooseSquare(State &state, GameHost &host, int16_t x, int16_t y);

} // namespace modGame
