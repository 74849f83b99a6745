/*
 * Turns a store problem into one line of text and tells which kinds call for a new store.
 */
#include "engine/store_problem.h"

namespace engine {

bool StoreProblem::needsNewStore() const {
  return kind == Kind::Damaged || kind == Kind::ForeignData || kind == Kind::NotAFile;
}

std::string StoreProblem::describe() const {
  // Indexed by the enumerator's value, so the order must match Kind.
  constexpr const char* names[] = {"damaged",   "not a store", "not a file", "read-only",
                                   "disk full", "busy",        "in use",     "failed"};
  std::string line = path + ": " + names[static_cast<int>(kind)];
  if (!detail.empty()) line += " (" + detail + ")";
  return line;
}

}  // namespace engine
