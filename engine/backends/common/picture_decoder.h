#pragma once

#include "common/picture_job.h"

#include <chrono>
#include <memory>
#include <string>

namespace engine {

/// Turns picture files into pixels away from drawing: on worker threads where the build has
/// threads, else in slices of the frames' spare time. The renderer makes the textures on the
/// main thread. Calls come from the main thread only.
class PictureDecoder {
 public:
  virtual ~PictureDecoder() = default;

  /// Queues the file; its job says when the pixels are there.
  virtual std::shared_ptr<PictureJob> decode(const std::string& fullPath) = 0;
  /// Lets queued work use about `budget` of the calling thread (decoders without workers).
  virtual void work(std::chrono::microseconds budget) = 0;
  /// Returns when `job` is done: decoded now if no one has started it, else waited for.
  virtual void finish(PictureJob& job) = 0;
};

/// Decodes on the calling thread, within `work` and `finish`.
std::unique_ptr<PictureDecoder> makeInlinePictureDecoder();
/// Decodes on `workers` threads of its own, joined when it is destroyed.
std::unique_ptr<PictureDecoder> makeThreadedPictureDecoder(int workers);
/// The build's choice: threads where it has them.
std::unique_ptr<PictureDecoder> makeDefaultPictureDecoder();

}  // namespace engine
