#pragma once

#include "outcome.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace harness {

class Session;

/// The running scene, or null with `problem` set to an error saying that none runs.
engine::Scene* sceneOrProblem(Session& session, Outcome& problem);

/// The node NAME names in the running scene, or null with `problem` set to an error.
engine::Node* nodeOrProblem(Session& session, std::string_view name, Outcome& problem);

/// An error unless the game's process runs.
Outcome requireRunning(const Session& session);

/// Writes `text` to `path` (relative to the working folder), making its folder; an error
/// saying why it could not be written, else held.
Outcome writeTextFile(const std::filesystem::path& path, const std::string& text);

/// `json` as indented text ending in a line break; bytes that are not UTF-8 become U+FFFD.
std::string jsonText(const nlohmann::json& json);

/// `text` in double quotes, as the scenario would write it.
std::string inQuotes(std::string_view text);

/// The shortest decimal text of `value` ("0.4", "1700000000").
std::string numberText(double value);

/// Up to `limit` texts joined by ", ", with "..." when there were more; `none` for no text.
std::string listText(const std::vector<std::string>& texts, std::size_t limit,
                     const std::string& none);

}  // namespace harness
