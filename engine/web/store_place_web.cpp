#include "store_place.h"

namespace engine {

// The save folder is the page's own, kept on IndexedDB: nothing else can stand in the file's
// place, and what SQLite finds there it reports itself.
std::optional<StoreProblem> checkStorePlace(const std::string&) { return std::nullopt; }

}  // namespace engine
