#pragma once

#include "netConnection.h"

class SocketControl;

// The program's one network module: these act on its process-wide NetConnection.
namespace modNet {

// Binds the main window's socket for the whole run.
void NetInit(SocketControl *socket);

// Binds the parts of the main window that the waits and the chat use.
void bindWindow(const NetConnection::Window &window);

// Sets up the connection that GameMode asks for; returns at once in a local game.
void NetStart();

// The seed obstacle placement uses in client mode.
float NetSeed();

} // namespace modNet
