#pragma once

#include "screen_kit/screen_registry.h"

/// Lists every screen of the game in `registry`, leaving a screen a test has already put in
/// place or taken out as it is. A screen's owner adds its line in screen_list.cpp when the
/// screen lands.
void listGameScreens(ScreenRegistry& registry);
