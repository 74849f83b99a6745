#pragma once

#include "common/sdl_handles.h"

#include <atomic>
#include <string>

namespace engine {

/// One picture file to decode, shared by the renderer that asked for it and the decoder that
/// does the work. Its result belongs to the decoder until `done` is set, then to the renderer.
struct PictureJob {
  explicit PictureJob(std::string fullPath) : path(std::move(fullPath)) {}

  enum State { Queued, Decoding, Done };
  const std::string path;
  std::atomic<State> state{Queued};
  /// When done: ARGB8888 pixels, or null with `error` saying why.
  SurfacePtr pixels;
  /// When done: no pixel lets anything through, so unfaded draws need no blending.
  bool opaque = false;
  std::string error;

  bool done() const { return state.load(std::memory_order_acquire) == Done; }
};

/// Reads and decodes `job.path` into the job, on the calling thread, and marks it done.
void decodePicture(PictureJob& job);

}  // namespace engine
