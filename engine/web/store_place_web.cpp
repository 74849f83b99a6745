#include "engine/browser_storage.h"
#include "store_place.h"

namespace engine {

// The save folder is the page's own, kept on IndexedDB: nothing else can stand in the file's
// place, and what SQLite finds there it reports itself. But a folder that could not be read
// from IndexedDB holds no save yet, and a store opened there would be a new game.
std::optional<StoreProblem> checkStorePlace(const std::string& path) {
  return BrowserStorage::readProblem(path);
}

}  // namespace engine
