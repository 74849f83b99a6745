#pragma once

#include "engine/store_problem.h"

#include <optional>
#include <string>

namespace engine {

/// What stands in the way of a store file at `path` before SQLite is asked: a missing data
/// folder or one that cannot be written, a folder or a special file in the file's place, a
/// file that cannot be written. Nothing when the place is fit, also when no file is there yet.
/// Desktop builds look at the file system; a browser build, whose files live elsewhere, brings
/// its own.
std::optional<StoreProblem> checkStorePlace(const std::string& path);

}  // namespace engine
