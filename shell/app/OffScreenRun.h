// A start without a display: the program runs on the off-screen platform, brings its main
// frame up as a user would see it, writes a picture of the main window, reports what it
// opened and ends.
#pragma once

#include <string>

class CTarlenApp;

namespace tx::shell {

// True when the process has no display; the off-screen platform is then chosen.
bool PrepareOffScreen();

// Starts `app` (its command line already set), writes the main window to `picturePath` as PNG,
// prints the program, the dossier and the picture, and returns the exit code.
int RunOffScreen(CTarlenApp& app, const std::string& picturePath);

} // namespace tx::shell
