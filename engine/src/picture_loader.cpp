/*
 * Finds an asset's full path and loads its texture, trying the bare name if the search finds
 * nothing.
 */
#include "picture_loader.h"

#include "engine/director.h"
#include "engine/file_utils.h"

namespace engine {

std::shared_ptr<Texture> loadPicture(const std::string& bareFileName) {
  Renderer* renderer = Director::instance().renderer();
  if (renderer == nullptr || bareFileName.empty()) return nullptr;
  std::string path = FileUtils::instance().fullPathForFilename(bareFileName);
  return renderer->loadTexture(path.empty() ? bareFileName : path);
}

}  // namespace engine
