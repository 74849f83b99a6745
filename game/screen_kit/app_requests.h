#pragma once

#include <functional>

/// What a screen may ask of the running game that only the start-up can do; the start-up
/// answers it for as long as the game runs, and nothing is done while none does.
namespace app_requests {

/// This device's game was taken by another device: start anew on a new store.
void startAnewAfterMove();
/// The start-up's answer; empty when the game ends.
void answerStartAnewAfterMove(std::function<void()> answer);

}  // namespace app_requests
