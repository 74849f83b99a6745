/*
 * Checks how FileUtils finds, reads and writes files, against a real folder tree built in a
 * temporary folder for each test. A bare name goes through the search paths in their order, then
 * the resource root, and last the on-demand source if one is set; readFile and isFileExist rest on
 * the same lookup. The fixture plants one name in two folders, so the path that comes back shows
 * which folder won. Later tests leave the lookup and cover whole-file replacement by writeFile and
 * the refusals of readRegularFile.
 */
#include "engine/file_utils.h"

#include "temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Creates missing parent folders first, which lets the on-demand test write into "S-300 Main"
// although SetUp does not make it. The stream is a temporary, so it is flushed and closed at the
// end of the statement and the text can be read straight after.
void writeText(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

class FileUtilsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    utils.setResourceRoot(dir.path().string());
    writeText(dir.path() / "misc" / "click.wav", "misc click");
    writeText(dir.path() / "sound" / "click.wav", "sound click");
    writeText(dir.path() / "sound" / "get.mp3", "get");
    writeText(dir.path() / "S-100 Title" / "title_logo_01.png", "logo");
    writeText(dir.path() / "root.txt", "root");
    // A folder with an image's name: a lookup that only asked whether the path exists would return
    // it, while the table below expects "".
    fs::create_directories(dir.path() / "sound" / "folder.png");
  }

  // Declared before utils, so the folder is removed only after utils is gone.
  testing::TempDir dir;
  FileUtils utils;
};

TEST_F(FileUtilsTest, BareNamesResolveThroughSearchPathsInOrderThenTheRoot) {
  utils.setSearchPaths({"misc", "S-100 Title", "sound"});
  const fs::path root = dir.path();
  struct Case {
    std::string name;
    std::string expected;
  };
  // click.wav lies in both misc and sound, and misc is listed first, so it wins. root.txt is in no
  // search path and is found by the fallback to the root. A missing file, a folder and an empty
  // name give "".
  const Case cases[] = {
      {"click.wav", (root / "misc" / "click.wav").string()},
      {"get.mp3", (root / "sound" / "get.mp3").string()},
      {"title_logo_01.png", (root / "S-100 Title" / "title_logo_01.png").string()},
      {"root.txt", (root / "root.txt").string()},
      {"missing.png", ""},
      {"folder.png", ""},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(utils.fullPathForFilename(c.name), c.expected) << c.name;
    EXPECT_EQ(utils.isFileExist(c.name), !c.expected.empty()) << c.name;
  }
}

TEST_F(FileUtilsTest, ChangingTheSearchPathsChangesWhatIsFound) {
  utils.setSearchPaths({"sound"});
  EXPECT_EQ(utils.readFile("click.wav"),
            std::vector<uint8_t>({'s', 'o', 'u', 'n', 'd', ' ', 'c', 'l', 'i', 'c', 'k'}));
  // click.wav has just resolved to the sound folder; a result remembered across setSearchPaths
  // would still point there.
  utils.setSearchPaths({"misc", "sound"});
  EXPECT_EQ(utils.fullPathForFilename("click.wav"), (dir.path() / "misc" / "click.wav").string());
  utils.setSearchPaths({});
  // With no search paths only the root itself is looked at, not its subfolders, so neither copy is
  // found.
  EXPECT_EQ(utils.fullPathForFilename("click.wav"), "");
  utils.addSearchPath("sound");
  EXPECT_EQ(utils.searchPaths(), std::vector<std::string>{"sound"});
  EXPECT_EQ(utils.fullPathForFilename("click.wav"), (dir.path() / "sound" / "click.wav").string());
}

TEST_F(FileUtilsTest, AbsolutePathsAreUsedAsTheyAre) {
  const std::string absolute = (dir.path() / "sound" / "get.mp3").string();
  EXPECT_EQ(utils.fullPathForFilename(absolute), absolute);
  EXPECT_FALSE(utils.isFileExist((dir.path() / "nothing").string()));
  EXPECT_FALSE(utils.readFile((dir.path() / "nothing").string()).has_value());
}

// A platform that fetches folders when first needed: asked only for what nothing holds, and
// what it brings is found in search-path order; a name it cannot bring stays missing.
TEST_F(FileUtilsTest, AnOnDemandSourceIsAskedOnlyForWhatIsMissing) {
  utils.setSearchPaths({"misc", "S-300 Main", "sound"});
  std::vector<std::string> asked;
  utils.setOnDemandSource([&](const std::string& name) {
    asked.push_back(name);
    // click.wav would be fetched if asked for, so its absence from `asked` shows that the copy in
    // misc was enough.
    if (name != "koge_01.png" && name != "click.wav") return false;
    writeText(dir.path() / "S-300 Main" / name, "fetched");
    return true;
  });
  const fs::path main = dir.path() / "S-300 Main";
  EXPECT_EQ(utils.fullPathForFilename("koge_01.png"), (main / "koge_01.png").string());
  EXPECT_EQ(utils.fullPathForFilename("koge_01.png"), (main / "koge_01.png").string());
  EXPECT_EQ(utils.fullPathForFilename("click.wav"), (dir.path() / "misc" / "click.wav").string());
  EXPECT_FALSE(utils.isFileExist("nothing.png"));
  EXPECT_FALSE(utils.isFileExist((main / "nothing.png").string()));
  // koge_01.png was looked up twice but asked for once, since the second lookup found the fetched
  // file on disk. An absolute path that does not exist is also passed to the source, unshortened.
  EXPECT_EQ(asked, (std::vector<std::string>{"koge_01.png", "nothing.png",
                                             (main / "nothing.png").string()}));
}

TEST_F(FileUtilsTest, WrittenFilesReadBackExactlyAndReplaceWhole) {
  const std::string path = dir.file("data.bin");
  const std::vector<uint8_t> first = {0, 1, 0, 255, 0};
  ASSERT_TRUE(utils.writeFile(path, first));
  EXPECT_EQ(utils.readFile(path), first);
  // One byte over five: anything left of the longer content would show up in the read.
  ASSERT_TRUE(utils.writeFile(path, std::vector<uint8_t>{7}));
  EXPECT_EQ(utils.readFile(path), std::vector<uint8_t>{7});
  ASSERT_TRUE(utils.writeFile(path, {}));
  // An empty file reads as an empty vector, which differs from the nullopt a missing file gives.
  EXPECT_EQ(utils.readFile(path), std::vector<uint8_t>{});
  EXPECT_FALSE(fs::exists(path + ".tmp"));
  EXPECT_FALSE(utils.writeFile(dir.file("no/such/folder/file.bin"), first));
}

// Each case would hold the reader up or fill its memory if it were read like a file: it
// answers at once, with the reason, and the limit itself still fits.
TEST_F(FileUtilsTest, OnlyARegularFileWithinTheLimitIsRead) {
  constexpr std::size_t kLimit = 2 * 1024;
  const fs::path pipe = dir.path() / "pipe";
  // Nothing ever opens this pipe for writing, so a plain blocking open for reading would wait
  // forever.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  writeText(dir.path() / "fits", std::string(kLimit, 'x'));
  writeText(dir.path() / "over", std::string(kLimit + 1, 'x'));
  writeText(dir.path() / "empty", "");
  struct Case {
    fs::path path;
    std::optional<std::size_t> size;
    std::string why;
  };
  const Case cases[] = {
      {dir.path() / "fits", kLimit, ""},
      {dir.path() / "empty", 0, ""},
      {dir.path() / "over", std::nullopt, "larger than 2 KiB"},
      {pipe, std::nullopt, "it is a pipe"},
      {"/dev/zero", std::nullopt, "it is a device"},
      {dir.path() / "sound", std::nullopt, "it is a folder"},
      {dir.path() / "nothing", std::nullopt, "No such file or directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    std::string why;
    const std::optional<std::string> text = FileUtils::readRegularFile(c.path, kLimit, why);
    // Comparing optional sizes keeps an empty file (0) apart from a refused one (nullopt).
    EXPECT_EQ(text ? std::optional<std::size_t>(text->size()) : std::nullopt, c.size);
    EXPECT_EQ(why, c.why);
  }
}

}  // namespace
}  // namespace engine
