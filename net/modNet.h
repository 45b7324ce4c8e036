#pragma once

class SocketControl;

namespace modNet {

// Binds the main window's socket for the whole run.
void NetInit(SocketControl *socket);

// Sets up the connection that GameMode asks for; returns at once in a local game.
void NetStart();

// The seed obstacle placement uses in client mode.
float NetSeed();

} // namespace modNet
