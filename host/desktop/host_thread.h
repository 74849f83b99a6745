#pragma once

#include <functional>

namespace desktop_host {

/// Runs `report` on a thread of its own, as a phone's host sends its results, and returns
/// when it is done, so that a headless run stays frame-exact: the result is in the game's
/// queue before the next frame begins.
void reportFromHostThread(const std::function<void()>& report);

}  // namespace desktop_host
