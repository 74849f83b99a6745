/*
 * Checks the search for a graphics device against a fake device folder filled with ordinary files,
 * so the result doesn't depend on the machine running the tests.
 */
#include "sdl/renderer_choice.h"

#include "canvas_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace backend_test {
namespace {

struct DeviceCase {
  const char* what;
  std::vector<std::string> nodes;  ///< files made under the fake device folder
  bool expected;
};

TEST(RendererChoice, FindsAGraphicsDeviceOnlyWhereOneHasANode) {
  const std::vector<DeviceCase> cases = {
      {"no device folder entries", {}, false},
      {"a render node", {"dri/renderD128"}, true},
      {"a card node", {"dri/card0"}, true},
      {"only the folder's index of paths", {"dri/by-path/pci-0000"}, false},
      {"NVIDIA's own node", {"nvidia0"}, true},
      {"a Windows host's GPU", {"dxg"}, true},
      {"unrelated devices", {"null", "tty0", "snd/pcmC0D0p"}, false},
  };
  for (const DeviceCase& c : cases) {
    // A new folder for each case keeps one case's nodes from being found in the next.
    ScratchDir scratch;
    const std::filesystem::path root = scratch.file("dev");
    // Made even when the case lists no nodes, so the first case tests an empty folder and not a
    // missing one.
    std::filesystem::create_directories(root);
    for (const std::string& node : c.nodes) {
      // Nodes such as dri/card0 need their subfolder first, since opening a file for writing
      // doesn't create it.
      std::filesystem::create_directories((root / node).parent_path());
      std::ofstream(root / node).put('\0');
    }
    EXPECT_EQ(engine::hasGraphicsDevice(root), c.expected) << c.what;
  }
}

TEST(RendererChoice, AMissingDeviceFolderMeansNoDevice) {
  ScratchDir scratch;
  EXPECT_FALSE(engine::hasGraphicsDevice(scratch.file("nowhere")));
}

}  // namespace
}  // namespace backend_test
