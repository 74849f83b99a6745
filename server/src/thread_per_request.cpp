/*
 * Starts one thread for each task and lists it until it is joined, either by a later enqueue or by
 * shutdown.
 */
#include "thread_per_request.h"

ThreadPerRequest::~ThreadPerRequest() { shutdown(); }

void ThreadPerRequest::enqueue(std::function<void()> task) {
  std::lock_guard lock(mutex_);
  joinFinished();
  auto done = std::make_shared<std::atomic<bool>>(false);
  workers_.push_back({std::thread([task = std::move(task), done] {
                        task();
                        *done = true;
                      }),
                      done});
}

void ThreadPerRequest::shutdown() {
  std::list<Worker> running;
  {
    std::lock_guard lock(mutex_);
    // Taking the list out first lets the joins run without the mutex. A second shutdown, as from
    // the destructor, finds nothing to join.
    running.swap(workers_);
  }
  for (auto& worker : running) worker.thread.join();
}

void ThreadPerRequest::joinFinished() {
  for (auto it = workers_.begin(); it != workers_.end();) {
    if (*it->done) {
      it->thread.join();
      it = workers_.erase(it);
    } else {
      ++it;
    }
  }
}
