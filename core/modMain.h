#pragma once

namespace modMain {

// The program's start-up: defaults, both windows loaded, the first game set up, the
// main window captioned and shown.
void Main();

// Frees the style, unloads the dialog and ends the process at once.
void ShutDown();

} // namespace modMain
