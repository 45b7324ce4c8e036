#pragma once

class frmMain;

namespace program {

// Gives every window of the program the application's icon, the one the desktop shows.
void setApplicationIcon();

// Fills the core's hooks with the real windows, painter, sounds, log and network.
void wireHooks();

// The main window once it is loaded, else null.
frmMain *mainWindow();

} // namespace program
