// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

class GameHost;
struct State;

namespace modMain {

// The program's start-up: defaults and both windows loaded. Once the event loop runs, the
// first game is set up, and then the main window is captioned and shown.
void Main(State &state, GameHost &host);

// Frees the style, unloads the dialog and leaves the event loop at once; no window handles
// an event after it.
void ShutDown(GameHost &host);

} // namespace modMain
