#include "common/picture_decoder.h"

#include <SDL_image.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {
namespace {

// Workers take jobs oldest first. The main thread, when it needs a job no worker has
// started, takes it out of turn and decodes it itself rather than wait behind the others.
class ThreadedPictureDecoder : public PictureDecoder {
 public:
  explicit ThreadedPictureDecoder(int workers) {
    // Loads the decoder libraries once here, not in a race between the workers.
    IMG_Init(IMG_INIT_PNG);
    for (int i = 0; i < std::max(1, workers); ++i) {
      workers_.emplace_back([this] {
        serve();
        // SDL keeps its error text per thread and frees it only for threads it made itself.
        SDL_TLSCleanup();
      });
    }
  }

  ~ThreadedPictureDecoder() override {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& worker : workers_) worker.join();
  }

  std::shared_ptr<PictureJob> decode(const std::string& fullPath) override {
    auto job = std::make_shared<PictureJob>(fullPath);
    {
      std::lock_guard<std::mutex> lock(mutex_);
      queue_.push_back(job);
    }
    wake_.notify_one();
    return job;
  }

  void work(std::chrono::microseconds) override {}

  void finish(PictureJob& job) override {
    std::unique_lock<std::mutex> lock(mutex_);
    if (job.state == PictureJob::Queued) {
      job.state = PictureJob::Decoding;
      lock.unlock();
      decodePicture(job);
      return;
    }
    finished_.wait(lock, [&job] { return job.done(); });
  }

 private:
  void serve() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (true) {
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      std::shared_ptr<PictureJob> job = std::move(queue_.front());
      queue_.pop_front();
      if (job->state != PictureJob::Queued) continue;  // the main thread took it
      job->state = PictureJob::Decoding;
      lock.unlock();
      decodePicture(*job);
      lock.lock();
      finished_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable finished_;
  std::deque<std::shared_ptr<PictureJob>> queue_;
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace

std::unique_ptr<PictureDecoder> makeThreadedPictureDecoder(int workers) {
  return std::make_unique<ThreadedPictureDecoder>(workers);
}

// Two workers keep a screen's pictures ahead of its fade without crowding a small machine.
std::unique_ptr<PictureDecoder> makeDefaultPictureDecoder() {
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  return makeThreadedPictureDecoder(std::clamp(cores - 1, 1, 2));
}

}  // namespace engine
