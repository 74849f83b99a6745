// The store: writing, clearing and dumping values, and expecting them.
#include "command_sets.h"
#include "command_support.h"
#include "engine/kv_store.h"
#include "session.h"
#include "store_values.h"

#include <regex>

namespace harness {
namespace {

// Lets a scenario write, remove, dump and check stored values through the session's store. Changes
// are followed by storeChanged() on the session, and reads go directly to the store. An
// expectation takes one of two paths by the first character of the wanted value: this mark leads
// to a regular expression on the value's text, anything else to a comparison by kind.
constexpr char kRegexMark = '~';

Outcome storeSet(Session& session, const Arguments& args) {
  // The arguments are key, kind and value. A returned problem ends the command before
  // storeChanged(), so a refused write announces no change.
  if (auto problem = writeStoredValue(session.store(), args.text(0), args.text(1), args.text(2))) {
    return Outcome::error(*problem);
  }
  session.storeChanged();
  return Outcome::held();
}

Outcome storeClear(Session& session, const Arguments& args) {
  session.store().remove(args.text(0));
  // Called whether or not the key was there.
  session.storeChanged();
  return Outcome::held();
}

Outcome storeDump(Session& session, const Arguments& args) {
  return writeTextFile(args.text(0), jsonText(storeAsJson(session.store())));
}

Outcome expectStoreMatch(Session& session, const std::string& key, const std::string& pattern) {
  std::regex regex;
  try {
    // The pattern comes from the scenario, and a malformed one throws; catching it here turns it
    // into an error of this command.
    regex = std::regex(pattern, std::regex::extended);
  } catch (const std::regex_error& error) {
    return Outcome::error("bad regular expression " + inQuotes(pattern) + ": " + error.what());
  }
  const engine::KvStore& store = session.store();
  const std::string found = storedValueText(store, key);
  // The whole text must match: ~1 does not accept 12, but ~1.* does. The has() test keeps a broad
  // pattern such as .* from accepting an absent key.
  const bool holds = store.has(key) && std::regex_match(found, regex);
  return Outcome::check(holds, key + " matching " + inQuotes(pattern), key + " " + found);
}

Outcome expectStore(Session& session, const Arguments& args) {
  const std::string& key = args.text(0);
  const std::string& wanted = args.text(1);
  // The empty test comes first because front() on an empty string is undefined. For ~[0-9]+ the
  // pattern passed on is [0-9]+, so a literal value starting with the mark cannot be compared
  // directly.
  if (!wanted.empty() && wanted.front() == kRegexMark) {
    return expectStoreMatch(session, key, wanted.substr(1));
  }
  const engine::KvStore& store = session.store();
  return Outcome::check(storedValueEquals(store, key, wanted), key + " " + wanted,
                        key + " " + storedValueText(store, key));
}

}  // namespace

void addStoreCommands(CommandTable& table) {
  table.add({"store set",
             {word("KEY"), choice("KIND", {std::begin(kWritableKinds), std::end(kWritableKinds)}),
              word("VALUE")},
             storeSet,
             "write a stored value (before or after launch)"});
  table.add({"store clear", {word("KEY")}, storeClear, "remove a stored value"});
  table.add({"store dump", {word("FILE")}, storeDump, "write every stored value as JSON"});
  table.add({"expect store",
             {word("KEY"), word("VALUE")},
             expectStore,
             "the stored value as its kind, \"absent\", or ~REGEX on its text"});
}

}  // namespace harness
