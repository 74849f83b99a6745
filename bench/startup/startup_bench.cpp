// From a standing start to the first painted frame that shows the splash screen, without a
// window: the harness's world (embedded server, data folder, store), the launch and the frames
// until the splash is drawn (the first ones are black while its picture decodes), as
// `fryer --headless` runs them after its process has loaded. The first start makes its store;
// a later one opens the store it left.
#include "engine/director.h"
#include "session.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

namespace {

/// Opens a session on `dataFolder` (empty: a new temporary one), launches the game and
/// paints frames until the splash shows; false with the reason given to `state`.
bool launchToFirstFrame(benchmark::State& state, const std::filesystem::path& dataFolder,
                        std::unique_ptr<harness::Session>& session) {
  std::string why;
  harness::Session::Options options;
  options.dataFolder = dataFolder;
  session = harness::Session::open(options, why);
  if (!session) {
    state.SkipWithError(("no session: " + why).c_str());
    return false;
  }
  if (const harness::Outcome launched = session->launch(); !launched.isHeld()) {
    state.SkipWithError("the game does not launch");
    return false;
  }
  do {
    session->runFrames(1);
  } while (engine::Director::instance().isOpeningOnBlack());
  return true;
}

/// A folder of its own for the store the later starts share, removed at the end.
struct KeptDataFolder {
  KeptDataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "fryer-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path = pattern;
  }
  ~KeptDataFolder() {
    std::error_code ignored;
    if (!path.empty()) std::filesystem::remove_all(path, ignored);
  }
  std::filesystem::path path;
};

void BM_FirstStartToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    std::unique_ptr<harness::Session> session;
    if (!launchToFirstFrame(state, {}, session)) return;
    state.PauseTiming();
    session.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FirstStartToFirstFrame)->Unit(benchmark::kMillisecond);

void BM_LaterStartToFirstFrame(benchmark::State& state) {
  const KeptDataFolder folder;
  if (folder.path.empty()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  {
    std::unique_ptr<harness::Session> first;
    if (!launchToFirstFrame(state, folder.path, first)) return;
  }
  for (auto _ : state) {
    std::unique_ptr<harness::Session> session;
    if (!launchToFirstFrame(state, folder.path, session)) return;
    state.PauseTiming();
    session.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LaterStartToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
