// Stored values kept at one moment of a scenario and compared later, for values the scenario
// cannot know in advance (a character drawn at random, say) but must find again unchanged.
#include "command_sets.h"
#include "command_support.h"
#include "session.h"
#include "store_values.h"

#include <map>
#include <string>

namespace harness {
namespace {

constexpr const char* kAbsent = "absent";

/// The text form of each kept key; the harness runs one scenario per process.
std::map<std::string, std::string>& keptValues() {
  static std::map<std::string, std::string> kept;
  return kept;
}

std::string currentText(Session& session, const std::string& key) {
  const engine::KvStore& store = session.store();
  return store.has(key) ? storedValueText(store, key) : kAbsent;
}

Outcome storeKeep(Session& session, const Arguments& args) {
  keptValues()[args.text(0)] = currentText(session, args.text(0));
  return Outcome::held();
}

Outcome expectKept(Session& session, const Arguments& args) {
  const std::string& key = args.text(0);
  auto kept = keptValues().find(key);
  if (kept == keptValues().end()) return Outcome::error(key + " was not kept (store keep KEY)");
  const std::string found = currentText(session, key);
  return Outcome::check(found == kept->second, key + " " + kept->second, key + " " + found);
}

}  // namespace

void addKeptCommands(CommandTable& table) {
  table.add({"store keep", {word("KEY")}, storeKeep, "keep the stored value to compare later"});
  table.add({"expect kept",
             {word("KEY")},
             expectKept,
             "the stored value is exactly the one `store keep` kept"});
}

}  // namespace harness
