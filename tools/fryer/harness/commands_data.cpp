// The data folder under faults: files and folders planted in it, a full disk, another program
// holding the store file, and what the folder holds afterwards.
#include "app/app_delegate.h"
#include "command_sets.h"
#include "command_support.h"
#include "session.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <system_error>

namespace harness {
namespace {

namespace fs = std::filesystem;

// Carries out a scenario's data and store commands as file operations and fault switches.
// addDataCommands registers the handlers, and the table has matched the arguments to their
// parameters by the time one runs. Both planting commands pass their name through
// placeInDataFolder first, so a refused name touches no file. expectData reads the folder afresh
// on each check, while the two switches hand their state to session.storeFaults().
constexpr char kRegexMark = '~';

/// The path of NAME in the data folder; an error for a name that would leave it.
Outcome placeInDataFolder(const Session& session, const std::string& name, fs::path& place) {
  const fs::path relative(name);
  // Parts are compared whole, so a..b is accepted, while a/../b is refused although it would end
  // up inside the folder.
  for (const fs::path& part : relative) {
    if (part == "..") return Outcome::error(inQuotes(name) + " leaves the data folder");
  }
  // An absolute path must be refused before the join below, because joining one onto a folder
  // drops the folder and keeps the absolute path.
  if (relative.empty() || relative.is_absolute()) {
    return Outcome::error(inQuotes(name) + " is not a name in the data folder");
  }
  place = session.dataFolder() / relative;
  return Outcome::held();
}

Outcome dataWrite(Session& session, const Arguments& args) {
  fs::path place;
  if (Outcome bad = placeInDataFolder(session, args.text(0), place); !bad.isHeld()) return bad;
  std::ofstream file(place, std::ios::binary | std::ios::trunc);
  file << args.text(1);
  // Flushing brings a write error out here, where it can be reported; left to the destructor it
  // would be lost. A failed open, say for a missing parent folder, leaves the stream failed and
  // ends here too.
  if (!file.flush()) return Outcome::error("cannot write " + place.string());
  return Outcome::held();
}

Outcome dataFolder(Session& session, const Arguments& args) {
  fs::path place;
  if (Outcome bad = placeInDataFolder(session, args.text(0), place); !bad.isHeld()) return bad;
  std::error_code error;
  // A file of that name has to go first, since no folder can be made over it. A folder already
  // there is kept with its contents.
  if (!fs::is_directory(place)) fs::remove(place, error);
  fs::create_directories(place, error);
  if (error) return Outcome::error("cannot make " + place.string() + ": " + error.message());
  return Outcome::held();
}

std::vector<std::string> dataFolderNames(const Session& session) {
  std::vector<std::string> names;
  std::error_code error;
  // Lists the top level alone, so a file planted as a/b shows up as a. If the folder cannot be
  // opened, the list stays empty and a check for absent holds.
  for (const auto& entry : fs::directory_iterator(session.dataFolder(), error)) {
    names.push_back(entry.path().filename().string());
  }
  // Directory order is unspecified; sorting keeps the failure messages the same from run to run.
  std::sort(names.begin(), names.end());
  return names;
}

Outcome expectData(Session& session, const Arguments& args) {
  const std::string& name = args.text(0);
  const bool wanted = args.text(1) == "present";
  std::regex pattern;
  const bool matching = !name.empty() && name.front() == kRegexMark;
  if (matching) {
    try {
      pattern = std::regex(name.substr(1), std::regex::extended);
    } catch (const std::regex_error& error) {
      return Outcome::error("bad regular expression " + inQuotes(name) + ": " + error.what());
    }
  }
  const std::vector<std::string> names = dataFolderNames(session);
  bool found = false;
  for (const std::string& entry : names) {
    // The pattern must cover the whole entry name: ~save.* finds save.bak but not old_save.bak.
    found = found || (matching ? std::regex_match(entry, pattern) : entry == name);
  }
  return Outcome::check(found == wanted, name + " " + args.text(1),
                        "the data folder holding " + listText(names, 20, "nothing"));
}

Outcome diskFull(Session& session, const Arguments& args) {
  std::string why;
  if (!session.storeFaults().setDiskFull(args.text(0) == "on", why)) return Outcome::error(why);
  return Outcome::held();
}

Outcome storeHold(Session& session, const Arguments& args) {
  std::string why;
  if (!session.storeFaults().holdStore(args.text(0) == "on", AppDelegate::storePath(), why)) {
    return Outcome::error(why);
  }
  return Outcome::held();
}

}  // namespace

void addDataCommands(CommandTable& table) {
  table.add({"data write",
             {word("NAME"), word("TEXT")},
             dataWrite,
             "write TEXT into the file NAME of the data folder (a damaged store, say)"});
  table.add({"data folder",
             {word("NAME")},
             dataFolder,
             "make the folder NAME in the data folder, in place of a file"});
  table.add({"expect data",
             {word("NAME"), choice("STATE", {"present", "absent"})},
             expectData,
             "the data folder holds NAME (or a name matching ~REGEX), or does not"});
  table.add({"disk full",
             {choice("STATE", {"on", "off"})},
             diskFull,
             "every write to a file fails as on a full disk, or works again"});
  table.add({"store hold",
             {choice("STATE", {"on", "off"})},
             storeHold,
             "another program holds the store file's write lock, or lets it go"});
}

}  // namespace harness
