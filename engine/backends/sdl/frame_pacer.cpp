#include "sdl/frame_pacer.h"

#include <SDL.h>

namespace engine {

void FramePacer::waitForNextFrame(double interval) {
  const uint64_t frequency = SDL_GetPerformanceFrequency();
  const auto step = static_cast<uint64_t>(interval > 0 ? interval * frequency : 0);
  const uint64_t now = SDL_GetPerformanceCounter();
  nextDue_ = nextDue_ == 0 ? now + step : nextDue_ + step;
  // A whole frame or more behind: drop the missed frames rather than rush through them.
  if (now >= nextDue_ + step) nextDue_ = now;
  if (nextDue_ <= now) return;
  auto milliseconds = static_cast<Uint32>((nextDue_ - now) * 1000 / frequency);
  if (milliseconds > 0) SDL_Delay(milliseconds);
}

}  // namespace engine
