#include "engine/main_thread_queue.h"

namespace engine {

MainThreadQueue& MainThreadQueue::instance() {
  static MainThreadQueue queue;
  return queue;
}

void MainThreadQueue::post(std::function<void()> task) {
  std::lock_guard lock(mutex_);
  tasks_.push_back(std::move(task));
}

std::size_t MainThreadQueue::drain() {
  std::deque<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    batch.swap(tasks_);
  }
  // Run outside the lock: tasks post, and other threads must not wait on a long task.
  for (auto& task : batch) task();
  return batch.size();
}

std::size_t MainThreadQueue::pending() const {
  std::lock_guard lock(mutex_);
  return tasks_.size();
}

void MainThreadQueue::clear() {
  std::deque<std::function<void()>> dropped;
  {
    std::lock_guard lock(mutex_);
    dropped.swap(tasks_);
  }
}

}  // namespace engine
