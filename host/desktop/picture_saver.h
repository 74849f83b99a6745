#pragma once

#include <filesystem>
#include <optional>

namespace desktop_host {

/// Copies the picture at `source` into `folder` (created when missing) under its own file
/// name, or "name-2.png", "name-3.png" ... when that is taken: an existing file is never
/// replaced, even one that appears while the name is chosen. The path written, or nothing
/// (with a log line) when the picture cannot be read or written.
std::optional<std::filesystem::path> savePictureInto(const std::filesystem::path& source,
                                                     const std::filesystem::path& folder);

}  // namespace desktop_host
