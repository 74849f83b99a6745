/*
 * Builds a small content folder on disk, with files placed beside it that lie outside, and checks
 * which request paths ContentFolder turns into a file. The fixture makes the tree afresh and
 * removes it afterwards. The content type check needs no tree, as it works on the text of a path
 * alone.
 */
#include "src/content_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

class ContentFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scratch = fs::temp_directory_path() /
              ("content_folder_test_" +
               std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run cut short before TearDown can leave its tree behind, and create_symlink throws when
    // the link's name is already taken.
    fs::remove_all(scratch);
    fs::create_directories(scratch / "content/apps");
    write(scratch / "content/apps/page.html", "page");
    write(scratch / "content/top.txt", "top");
    write(scratch / "secret.txt", "secret");
    // The link lies inside the folder and its target outside, so a check of the path's text alone
    // would accept it.
    fs::create_symlink(scratch / "secret.txt", scratch / "content/link.txt");
    // A sibling whose name begins with the folder's: inside it only by the letters of its path.
    fs::create_directories(scratch / "content-private");
    write(scratch / "content-private/secret.txt", "secret");
    fs::create_symlink(scratch / "content-private/secret.txt", scratch / "content/sibling.txt");
    fs::create_directory_symlink(scratch / "content-private", scratch / "content/private");
  }
  void TearDown() override { fs::remove_all(scratch); }

  static void write(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

  fs::path scratch;
};

TEST_F(ContentFolderTest, ResolvesOnlyFilesInsideTheFolder) {
  const ContentFolder folder(scratch / "content");
  struct Case {
    const char* path;
    bool found;
  };
  // Dot segments are refused, not folded: "/apps/../top.txt" would end at a file inside the folder
  // and still is not found. "top.txt" lacks only the leading slash.
  const Case cases[] = {
      {"/apps/page.html", true},
      {"/top.txt", true},
      {"/apps", false},
      {"/apps/", false},
      {"/", false},
      {"", false},
      {"top.txt", false},
      {"/../secret.txt", false},
      {"/apps/../top.txt", false},
      {"/./top.txt", false},
      {"//top.txt", false},
      {"/apps\\..\\top.txt", false},
      {"/link.txt", false},
      {"/sibling.txt", false},
      {"/private/secret.txt", false},
      {"/missing.txt", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(folder.resolve(c.path).has_value(), c.found);
  }
  EXPECT_EQ(folder.read("/apps/page.html"), "page");
  EXPECT_EQ(folder.read("/link.txt"), std::nullopt);
}

TEST(ContentFolderType, FollowsTheExtension) {
  EXPECT_EQ(ContentFolder::contentType("/a/b.html"), "text/html; charset=utf-8");
  EXPECT_EQ(ContentFolder::contentType("/telop_android.txt"), "text/plain; charset=utf-8");
  EXPECT_EQ(ContentFolder::contentType("/x.png"), "image/png");
  EXPECT_EQ(ContentFolder::contentType("/noextension"), "application/octet-stream");
}

}  // namespace
