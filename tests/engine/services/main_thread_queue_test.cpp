/*
 * Checks how tasks posted from other threads reach the one thread that drains the queue. Tasks go
 * in with post and run inside drain, which returns how many it ran; pending counts those still
 * waiting and clear drops them. The tests cover the order within each posting thread, tasks that
 * post more tasks, and clearing.
 */
#include "engine/main_thread_queue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace engine {
namespace {

TEST(MainThreadQueue, TasksFromEightThreadsAllRunOnTheDrainingThreadInOrderPerThread) {
  MainThreadQueue queue;
  constexpr int kThreads = 8;
  constexpr int kTasks = 2000;
  const auto mainThread = std::this_thread::get_id();
  // Tasks write here without a lock, which works only as long as they all run on the draining
  // thread.
  std::vector<std::vector<int>> ran(kThreads);
  std::atomic<int> offMain{0};
  std::atomic<bool> go{false};

  std::vector<std::thread> producers;
  for (int t = 0; t < kThreads; ++t) {
    producers.emplace_back([&, t] {
      while (!go.load()) std::this_thread::yield();
      for (int i = 0; i < kTasks; ++i) {
        queue.post([&, t, i] {
          if (std::this_thread::get_id() != mainThread) ++offMain;
          ran[t].push_back(i);
        });
      }
    });
  }
  go = true;
  // Drain while the producers are still posting, as the frame loop does.
  std::size_t total = 0;
  // Ends once 8 * 2000 = 16000 tasks are counted, so a lost task shows as a hang rather than a
  // failed check.
  while (total < kThreads * kTasks) {
    total += queue.drain();
    std::this_thread::yield();
  }
  for (auto& producer : producers) producer.join();

  EXPECT_EQ(queue.drain(), 0u);
  EXPECT_EQ(offMain.load(), 0);
  for (int t = 0; t < kThreads; ++t) {
    ASSERT_EQ(ran[t].size(), static_cast<std::size_t>(kTasks));
    for (int i = 0; i < kTasks; ++i) ASSERT_EQ(ran[t][i], i) << "thread " << t;
  }
}

TEST(MainThreadQueue, TasksPostedByATaskWaitForTheNextDrain) {
  MainThreadQueue queue;
  std::vector<std::string> ran;
  // The inner post happens while drain is running, so it must not add to that drain's count of 2.
  queue.post([&] {
    ran.push_back("first");
    queue.post([&] { ran.push_back("posted by first"); });
  });
  queue.post([&] { ran.push_back("second"); });

  EXPECT_EQ(queue.drain(), 2u);
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(queue.pending(), 1u);
  EXPECT_EQ(queue.drain(), 1u);
  EXPECT_EQ(ran.back(), "posted by first");
}

TEST(MainThreadQueue, ClearDropsWhatHasNotRun) {
  MainThreadQueue queue;
  bool ran = false;
  queue.post([&] { ran = true; });
  queue.clear();
  EXPECT_EQ(queue.drain(), 0u);
  EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace engine
