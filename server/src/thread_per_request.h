#pragma once

#include <httplib.h>

#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

// Runs every connection on a thread of its own. A fixed pool would let a few hung requests
// (a fault the tests ask for on purpose) starve every other path.
class ThreadPerRequest : public httplib::TaskQueue {
 public:
  ~ThreadPerRequest() override;

  void enqueue(std::function<void()> task) override;
  /// Waits for every running task.
  void shutdown() override;

 private:
  struct Worker {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> done;
  };

  void joinFinished();

  std::mutex mutex_;
  std::list<Worker> workers_;
};
