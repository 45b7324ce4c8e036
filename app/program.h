#pragma once

class frmMain;

namespace program {

// Fills the core's hooks with the real windows, painter, sounds, log and network.
void wireHooks();

// The main window once it is loaded, else null.
frmMain *mainWindow();

} // namespace program
