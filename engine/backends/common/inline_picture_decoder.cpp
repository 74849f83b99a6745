#include "common/picture_decoder.h"

#include <deque>

namespace engine {
namespace {

// Without threads, the frames' spare time does the work, one file at a time, oldest first.
class InlinePictureDecoder : public PictureDecoder {
 public:
  std::shared_ptr<PictureJob> decode(const std::string& fullPath) override {
    auto job = std::make_shared<PictureJob>(fullPath);
    queue_.push_back(job);
    return job;
  }

  void work(std::chrono::microseconds budget) override {
    const auto until = std::chrono::steady_clock::now() + budget;
    while (!queue_.empty() && std::chrono::steady_clock::now() < until) {
      std::shared_ptr<PictureJob> job = std::move(queue_.front());
      queue_.pop_front();
      if (!job->done()) decodePicture(*job);
    }
  }

  // A job finished out of turn stays queued; `work` passes over it.
  void finish(PictureJob& job) override {
    if (!job.done()) decodePicture(job);
  }

 private:
  std::deque<std::shared_ptr<PictureJob>> queue_;
};

}  // namespace

std::unique_ptr<PictureDecoder> makeInlinePictureDecoder() {
  return std::make_unique<InlinePictureDecoder>();
}

}  // namespace engine
