// A page cannot write into the player's folders: the picture is offered as a download, which
// the browser puts into its downloads folder.
#include "engine/log.h"
#include "picture_saver.h"

#include <fstream>
#include <iterator>
#include <vector>

extern "C" void fryer_download(const char* fileName, const char* bytes, int length);

namespace desktop_host {

std::optional<std::filesystem::path> savePictureInto(const std::filesystem::path& source,
                                                     const std::filesystem::path& folder) {
  std::ifstream in(source, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in.good() && !in.eof()) {
    engine::log("WebHost", "cannot read the picture " + source.string());
    return std::nullopt;
  }
  if (bytes.empty()) {
    engine::log("WebHost", "no picture at " + source.string());
    return std::nullopt;
  }
  const std::string name = source.filename().string();
  fryer_download(name.c_str(), bytes.data(), static_cast<int>(bytes.size()));
  return folder / name;
}

}  // namespace desktop_host
