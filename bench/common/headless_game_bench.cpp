/*
 * Lends the shared director a backend that the fixture owns for one benchmark, and takes it back
 * afterwards. The helper for an empty scene steps a frame, so it needs the set-up done first.
 */
#include "headless_game_bench.h"

#include "app/resource_folders.h"
#include "engine/file_utils.h"
#include "engine/kv_store.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "state/store_keys.h"

namespace bench_common {
namespace {

constexpr engine::Size kDesignSize{640, 1136};

}  // namespace

void HeadlessGameBench::SetUp(benchmark::State&) {
  engine::LogCapture::setEchoToStderr(false);
  engine::FileUtils& files = engine::FileUtils::instance();
  files.setResourceRoot(FRYER_RESOURCE_DIR);
  files.setSearchPaths({kResourceFolders.begin(), kResourceFolders.end()});
  backend_ = std::make_unique<engine::HeadlessBackend>(kDesignSize);
  director().setBackend(backend_.get());
  director().setDesignSize(kDesignSize);
}

void HeadlessGameBench::TearDown(benchmark::State&) {
  // The scenes go while their backend still exists, and the director lets go of its raw pointer
  // before the backend is freed.
  director().reset();
  director().setBackend(nullptr);
  backend_.reset();
}

void HeadlessGameBench::runEmptyScene() {
  director().runWithScene(engine::Scene::create());
  director().stepFrame(0);
}

void HeadlessGameBench::keepEmptyTickerText() {
  engine::KvStore::shared().setString(StoreKey::kXmlContent, "<captions></captions>");
}

}  // namespace bench_common
