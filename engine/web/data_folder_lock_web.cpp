#include "engine/data_folder_lock.h"

namespace engine {

// The page takes the save's Web Lock before the game starts (host/web/page/page.js), and a tab
// that cannot have it never runs the game: here the lock is always the game's already.
std::unique_ptr<DataFolderLock> DataFolderLock::take(const std::string&, StoreProblem&) {
  return std::unique_ptr<DataFolderLock>(new DataFolderLock(-1));
}

DataFolderLock::~DataFolderLock() = default;

}  // namespace engine
