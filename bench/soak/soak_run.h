// The soak's world and player set up for a benchmark, shared by the soak's benchmarks.
#pragma once

#include "soak_ledger.h"
#include "soak_player.h"
#include "soak_world.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

/// A world on a data folder inside `parent` with its player started; the player keeps
/// references to the world and the ledger, so the run stays where it was made.
struct SoakRun {
  std::unique_ptr<SoakWorld> world;
  SoakLedger ledger;
  std::unique_ptr<SoakPlayer> player;

  /// The started run, or null once `state` is told why it could not start.
  static std::unique_ptr<SoakRun> start(benchmark::State& state,
                                        const std::filesystem::path& parent, bool records = true);
  /// Tells `state` of the first problem the player met, if any.
  void reportProblems(benchmark::State& state) const;
};
