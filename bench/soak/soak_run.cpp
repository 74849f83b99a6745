/*
 * Opens a world and starts a player on it, handing a failure's reason to the benchmark state as a
 * skip, so that callers only have to check for null.
 */
#include "soak_run.h"

#include "engine/log.h"

#include <string>

std::unique_ptr<SoakRun> SoakRun::start(benchmark::State& state,
                                        const std::filesystem::path& parent, bool records) {
  engine::LogCapture::setEchoToStderr(false);
  auto run = std::make_unique<SoakRun>();
  std::string why;
  run->world = SoakWorld::open(parent, why, records);
  if (!run->world) {
    state.SkipWithError(why.c_str());
    return nullptr;
  }
  run->player = std::make_unique<SoakPlayer>(*run->world, run->ledger);
  if (!run->player->start()) {
    run->reportProblems(state);
    return nullptr;
  }
  return run;
}

// Needs `player` to be set, which a run whose world failed to open never gets.
void SoakRun::reportProblems(benchmark::State& state) const {
  if (!player->problems().empty()) state.SkipWithError(player->problems().front().c_str());
}
