// Pictures the game had the host save to the device: the desktop host copies them into the
// data folder's Pictures folder, under their own name or "name-2.png" ... when it is taken.
#include "command_sets.h"
#include "command_support.h"
#include "engine/file_utils.h"
#include "session.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace harness {
namespace {

// Checks the host's pictures folder against the game's own files, byte for byte. Both expectations
// list the folder through the same helper, one to show what was found when a picture is missing,
// the other to require that the list is empty. The folder is read afresh by each command, so the
// answer is that of the moment the command runs.
constexpr std::size_t kShownFiles = 8;

std::filesystem::path picturesFolder(Session& session) {
  return session.host().settings().picturesFolder;
}

std::vector<std::string> savedFiles(Session& session) {
  std::vector<std::string> names;
  std::error_code error;
  // With the error code, a folder that does not exist gives an empty range instead of an
  // exception, and so counts as no picture saved. Subfolders are neither listed nor entered.
  for (const auto& entry : std::filesystem::directory_iterator(picturesFolder(session), error)) {
    if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
  }
  // Directory order is unspecified; sorting keeps the messages the same from run to run.
  std::sort(names.begin(), names.end());
  return names;
}

Outcome expectSaved(Session& session, const Arguments& args) {
  const std::string& name = args.text(0);
  const std::string found = listText(savedFiles(session), kShownFiles, "no picture saved");
  const std::optional<std::vector<uint8_t>> saved =
      engine::FileUtils::instance().readFile((picturesFolder(session) / name).string());
  // A missing saved file fails the expectation, whereas a missing game picture below is an error
  // in the scenario's own terms.
  if (!saved) return Outcome::failed("a saved picture " + name, found);
  // PICTURE is needed when the host renamed the copy: for cat-2.png, naming cat.png compares it
  // with the right source, while leaving it out would look for cat-2.png in the game.
  const std::string original = args.has(1) ? args.text(1) : name;
  const std::optional<std::vector<uint8_t>> game = engine::FileUtils::instance().readFile(original);
  if (!game) return Outcome::error("the game has no picture " + original);
  return Outcome::check(*saved == *game, name + " is a copy of the game's " + original,
                        name + " differs from the game's " + original);
}

Outcome expectNothingSaved(Session& session, const Arguments&) {
  const std::vector<std::string> files = savedFiles(session);
  return Outcome::check(files.empty(), "no picture saved", listText(files, kShownFiles, ""));
}

}  // namespace

void addPictureCommands(CommandTable& table) {
  table.add({"expect saved",
             {word("FILE"), optional(word("PICTURE"))},
             expectSaved,
             "the device's pictures hold FILE, a copy of the game's picture PICTURE (or FILE)"});
  table.add({"expect nosaved", {}, expectNothingSaved, "no picture was saved to the device"});
}

}  // namespace harness
