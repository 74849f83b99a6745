/*
 * Loads a picture file, converts it to ARGB8888 and works out whether it can be drawn unblended,
 * then hands the outcome over with a single store.
 */
#include "common/picture_job.h"

#include <SDL_image.h>

namespace engine {
namespace {

// True when every pixel of an ARGB8888 surface hides what is below it.
bool allOpaque(const SDL_Surface& argb) {
  for (int y = 0; y < argb.h; ++y) {
    const auto* row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb.pixels) + y * argb.pitch);
    for (int x = 0; x < argb.w; ++x) {
      if ((row[x] >> 24) != 0xFF) return false;
    }
  }
  return true;
}

}  // namespace

void decodePicture(PictureJob& job) {
  SurfacePtr loaded(IMG_Load(job.path.c_str()));
  if (loaded) {
    const bool keyed = SDL_HasColorKey(loaded.get());
    const bool noAlpha = loaded->format->Amask == 0 && loaded->format->palette == nullptr;
    job.pixels.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (job.pixels) {
      // A colour key rules opacity out. A palette can carry alpha of its own, so such pictures are
      // scanned too.
      job.opaque = !keyed && (noAlpha || allOpaque(*job.pixels));
    } else {
      job.error = SDL_GetError();
    }
  } else {
    job.error = IMG_GetError();
  }
  // Stored last, on failure too: whoever sees done() then also sees the finished pixels, opaque
  // and error.
  job.state.store(PictureJob::Done, std::memory_order_release);
}

}  // namespace engine
