#pragma once

#include "state/install_settings.h"

/// The settings of the running game, for the screens that reach the maker's server and pages;
/// the defaults while no game runs. Main thread only.
namespace running_settings {

const InstallSettings& get();
/// The start-up lends the game's settings for as long as it runs, and null when it ends.
void set(const InstallSettings* settings);

}  // namespace running_settings
