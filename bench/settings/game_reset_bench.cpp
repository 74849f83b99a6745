// What the confirming frame of the game reset costs: every key of the catalogue put back, the
// arrays re-created, and the one commit that makes it all durable at once. Each round starts
// from a played game again (not timed).

#include "engine/kv_store.h"
#include "engine/log.h"
#include "state/key_catalogue.h"
#include "state/store_keys.h"
#include "state/utils.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

std::filesystem::path scratchFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "bench-reset-XXXXXX").string();
  return ::mkdtemp(pattern.data());
}

void storePlayedGame(engine::KvStore& store) {
  for (const KeyCatalogueEntry& entry : keyCatalogue()) {
    const std::string key(entry.key);
    if (entry.kind == StoredKind::Bytes) {
      const std::size_t size = key == StoreKey::kFryerSlotInfo ? 420 : 88;
      store.setBytes(key, std::vector<uint8_t>(size, 1));
    } else {
      store.setInt(key, 7);
    }
  }
}

void BM_GameResetFrame(benchmark::State& state) {
  engine::LogCapture::setEchoToStderr(false);
  const auto folder = scratchFolder();
  engine::KvStore& store = engine::KvStore::shared();
  store.open((folder / "store.sqlite").string());
  for (auto _ : state) {
    state.PauseTiming();
    storePlayedGame(store);
    store.commit();
    state.ResumeTiming();
    Utils::resetGameState();
    if (!store.commit()) state.SkipWithError("commit failed");
  }
  store.close();
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_GameResetFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
