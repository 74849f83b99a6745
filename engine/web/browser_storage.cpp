/*
 * Passes storage calls on to the page's script and turns the problems it reports into StoreProblem
 * values for the given store path.
 */
#include "engine/browser_storage.h"

#include <cstdlib>

// The browser's side, in page_storage.js.
extern "C" {
void engine_storage_flush();
int engine_storage_flushing();
int engine_storage_problem(int reading, char** words);
void engine_storage_keep_for_good();
}

namespace engine {
namespace {

std::optional<StoreProblem> problem(bool reading, const std::string& storePath, const char* what) {
  char* words = nullptr;
  const int kind = engine_storage_problem(reading ? 1 : 0, &words);
  // Kind 0 means there is nothing to report, 2 that the disk is full; other kinds count as a
  // general failure.
  if (kind == 0) return std::nullopt;
  StoreProblem problem{kind == 2 ? StoreProblem::Kind::DiskFull : StoreProblem::Kind::Failed,
                       storePath, std::string(what) + ": " + (words != nullptr ? words : "")};
  // The words come from the script as a malloc block owned here. They are already copied into the
  // problem, and free accepts null.
  std::free(words);
  return problem;
}

}  // namespace

void BrowserStorage::flush() { engine_storage_flush(); }

bool BrowserStorage::isFlushing() { return engine_storage_flushing() != 0; }

std::optional<StoreProblem> BrowserStorage::readProblem(const std::string& storePath) {
  return problem(true, storePath, "the browser's storage could not be read");
}

std::optional<StoreProblem> BrowserStorage::writeProblem(const std::string& storePath) {
  return problem(false, storePath, "the browser's storage did not take the save");
}

void BrowserStorage::keepForGood() { engine_storage_keep_for_good(); }

}  // namespace engine
