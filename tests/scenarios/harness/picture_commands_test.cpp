#include "command_line_fixture.h"
#include "engine/file_utils.h"
#include "native/connect_native.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace harness {
namespace {

/// The lines about saved pictures against a launched session, with pictures saved through the
/// bridge as the gallery saves them, and files dropped in the folder by hand.
class PictureCommandsTest : public CommandLineTest {
 protected:
  void SetUp() override {
    CommandLineTest::SetUp();
    if (HasFatalFailure()) return;
    pictures_ = session_->dataFolder() / "Pictures";
  }

  static void save(const char* picture) {
    const std::string path = engine::FileUtils::instance().fullPathForFilename(picture);
    ASSERT_FALSE(path.empty()) << picture;
    ConnectNative::saveImageToDevice(path.c_str());
  }

  std::filesystem::path pictures_;
};

TEST_F(PictureCommandsTest, SavedPicturesAreFoundByNameAndCompared) {
  expectKind("expect nosaved", Outcome::Kind::Held);
  expectKind("expect saved wp_03.png", Outcome::Kind::Failed);
  save("wp_03.png");
  save("wp_03.png");
  expectKind("expect nosaved", Outcome::Kind::Failed);
  expectKind("expect saved wp_03.png", Outcome::Kind::Held);
  expectKind("expect saved wp_03-2.png wp_03.png", Outcome::Kind::Held);
  expectKind("expect saved wp_03-2.png", Outcome::Kind::Error);
  expectKind("expect saved wp_03.png wp_04.png", Outcome::Kind::Failed);

  std::ofstream(pictures_ / "wp_05.png") << "not the game's picture";
  expectKind("expect saved wp_05.png", Outcome::Kind::Failed);
}

}  // namespace
}  // namespace harness
