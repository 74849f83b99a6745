#pragma once

#include "engine/director.h"
#include "engine/headless_backend.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace bench_common {

/// The game's screens on the headless backend, with the game's pictures and font and a store
/// in memory only. A benchmark that fills the store does so after this set-up.
class HeadlessGameBench : public benchmark::Fixture {
 public:
  /// Quiets the log, looks assets up in the game's resource folders and puts a headless
  /// backend under the director at the design size.
  void SetUp(benchmark::State& state) override;
  /// Takes every scene down and the backend away.
  void TearDown(benchmark::State& state) override;

 protected:
  static engine::Director& director() { return engine::Director::instance(); }
  /// An empty scene running, so the next scene replaces one.
  static void runEmptyScene();
  /// Keeps a ticker text that holds no caption, which spares a screen's ticker its download.
  static void keepEmptyTickerText();

 private:
  std::unique_ptr<engine::HeadlessBackend> backend_;
};

}  // namespace bench_common
