#include "command_sets.h"
#include "engine/file_utils.h"
#include "native/connect_native.h"
#include "session.h"
#include "tokenizer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace harness {
namespace {

/// The lines about saved pictures against a launched session, with pictures saved through the
/// bridge as the gallery saves them, and files dropped in the folder by hand.
class PictureCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    session_ = Session::open({}, why);
    ASSERT_NE(session_, nullptr) << why;
    ASSERT_TRUE(session_->launch().isHeld());
    pictures_ = session_->dataFolder() / "Pictures";
  }

  Outcome run(const std::string& line) {
    const TokenizedLine tokens = tokenizeLine(line);
    if (tokens.error) return Outcome::error(*tokens.error);
    std::string why;
    auto command = table_.resolve(tokens.words, why);
    if (!command) return Outcome::error(why);
    return command->spec->handler(*session_, command->arguments);
  }
  void expectKind(const std::string& line, Outcome::Kind kind) {
    const Outcome outcome = run(line);
    EXPECT_EQ(outcome.kind, kind) << line << "\n  expected: " << outcome.expected
                                  << "\n  found: " << outcome.found << "\n  why: " << outcome.why;
  }
  static void save(const char* picture) {
    const std::string path = engine::FileUtils::instance().fullPathForFilename(picture);
    ASSERT_FALSE(path.empty()) << picture;
    ConnectNative::saveImageToDevice(path.c_str());
  }

  CommandTable table_ = buildCommandTable();
  std::unique_ptr<Session> session_;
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
