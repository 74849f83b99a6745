#pragma once

#include "program_options.h"

/// Runs the game in a desktop window (or on the backend "--backend" names) with the embedded
/// maker's server (unless "--server" names another) and the desktop host, until the window
/// closes. Without a display it says so in one line and returns 1.
int runWindowProgram(const ProgramOptions& options);
