/*
 * Checks how a picture is copied into the user's pictures folder and how that folder is found.
 * Saving must never overwrite: it tries the plain name, then the same name with -2, -3 and so on,
 * and returns the path it used, or nothing on failure. The tests compare file contents byte for
 * byte in a scratch folder. The folder lookup is tested on plain text, with the home folder passed
 * in.
 */
#include "picture_saver.h"

#include "picture_folder.h"
#include "scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>

namespace desktop_host {
namespace {

namespace fs = std::filesystem;

std::string contentOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void writeText(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

class PictureSaverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    source = scratch.path() / "res" / "wp_03.png";
    fs::create_directories(source.parent_path());
    // The explicit length keeps the zero byte in the middle; without it the string would end after
    // four bytes and the copy would never be tested on binary content.
    writeText(source, std::string("\x89PNG\0new", 8));
    pictures = scratch.path() / "Pictures";
  }
  ScratchFolder scratch;
  fs::path source;
  fs::path pictures;
};

TEST_F(PictureSaverTest, SavesUnderTheFirstFreeNameAndLeavesEveryOtherFileAsItWas) {
  struct Case {
    const char* what;
    std::map<std::string, std::string> before;  ///< file name -> content
    const char* savedAs;
  };
  const Case cases[] = {
      {"empty folder", {}, "wp_03.png"},
      {"name taken", {{"wp_03.png", "old"}}, "wp_03-2.png"},
      {"several taken", {{"wp_03.png", "a"}, {"wp_03-2.png", "b"}}, "wp_03-3.png"},
      {"gap in the numbers", {{"wp_03.png", "a"}, {"wp_03-3.png", "c"}}, "wp_03-2.png"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from an empty folder, or the files of the last one would take up names.
    fs::remove_all(pictures);
    fs::create_directories(pictures);
    for (const auto& [name, content] : c.before) writeText(pictures / name, content);

    auto saved = savePictureInto(source, pictures);
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, pictures / c.savedAs);
    EXPECT_EQ(contentOf(*saved), contentOf(source));
    // With wp_03.png and wp_03-3.png taken, the copy goes to wp_03-2.png and both old files keep
    // their content.
    for (const auto& [name, content] : c.before) EXPECT_EQ(contentOf(pictures / name), content);
  }
}

TEST_F(PictureSaverTest, NeverWritesThroughALinkStandingAtTheName) {
  fs::create_directories(pictures);
  const fs::path elsewhere = scratch.path() / "elsewhere.png";
  // A check that follows links would call this name free, and writing to it would create the file
  // elsewhere.
  fs::create_symlink(elsewhere, pictures / "wp_03.png");  // dangling

  auto saved = savePictureInto(source, pictures);
  ASSERT_TRUE(saved);
  EXPECT_EQ(*saved, pictures / "wp_03-2.png");
  EXPECT_FALSE(fs::exists(elsewhere));
}

TEST_F(PictureSaverTest, CreatesTheFolderWhenMissing) {
  // Neither the folder nor its parent exists, so both levels have to be made.
  auto saved = savePictureInto(source, pictures / "deeper");
  ASSERT_TRUE(saved);
  EXPECT_EQ(contentOf(*saved), contentOf(source));
}

TEST_F(PictureSaverTest, AnUnreadablePictureLeavesNoFileBehind) {
  fs::create_directories(pictures);
  EXPECT_FALSE(savePictureInto(scratch.path() / "missing.png", pictures));
  EXPECT_FALSE(savePictureInto(scratch.path() / "res", pictures));  // a folder
  // A failed save must not leave an empty or partial file under the name it had picked.
  EXPECT_TRUE(fs::is_empty(pictures));
}

TEST(PictureFolderTest, ReadsThePicturesLineOfUserDirs) {
  struct Case {
    const char* text;
    std::optional<fs::path> folder;
  };
  const Case cases[] = {
      {"XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
       fs::path("/home/me/Bilder")},
      {"XDG_PICTURES_DIR=\"/srv/pictures\"\n", fs::path("/srv/pictures")},
      {"# XDG_PICTURES_DIR=\"$HOME/Commented\"\n", std::nullopt},
      {"XDG_PICTURES_DIR=\"relative/pictures\"\n", std::nullopt},
      {"XDG_PICTURES_DIR=\"$HOME/unterminated\n", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // A leading $HOME is replaced by the second argument. A commented line, a relative path or a
    // missing closing quote gives no folder at all.
    EXPECT_EQ(picturesFolderFromUserDirs(c.text, "/home/me"), c.folder);
  }
}

}  // namespace
}  // namespace desktop_host
