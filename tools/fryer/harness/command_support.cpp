/*
 * Shared helpers for command handlers. Some fetch the running scene or a node, or hand back an
 * Outcome the handler can return as its own; others turn values into the text of messages and
 * files.
 */
#include "command_support.h"

#include "engine/scene.h"
#include "node_finder.h"
#include "session.h"
#include "shortest_text.h"

#include <fstream>
#include <system_error>

namespace harness {

engine::Scene* sceneOrProblem(Session& session, Outcome& problem) {
  engine::Scene* scene = session.runningScene();
  if (scene == nullptr) {
    problem = Outcome::error(session.isRunning() ? "no scene is running"
                                                 : "no scene is running (launch first)");
  }
  return scene;
}

engine::Node* nodeOrProblem(Session& session, std::string_view name, Outcome& problem) {
  engine::Scene* scene = sceneOrProblem(session, problem);
  // sceneOrProblem has already filled `problem` here.
  if (scene == nullptr) return nullptr;
  engine::Node* node = findNode(*scene, name);
  if (node == nullptr) {
    problem = Outcome::error("no node " + inQuotes(name) + " in the running scene");
  }
  return node;
}

Outcome requireRunning(const Session& session) {
  return session.isRunning() ? Outcome::held()
                             : Outcome::error("the application is not running (launch first)");
}

Outcome writeTextFile(const std::filesystem::path& path, const std::string& text) {
  // A folder that cannot be made needs no report of its own: the file then fails to open, and the
  // check below catches it.
  std::error_code ignored;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ignored);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  // Closing flushes the buffer, so a write that fails only at the end still shows in the stream's
  // state.
  out.close();
  if (!out) return Outcome::error("cannot write " + path.string());
  return Outcome::held();
}

std::string inQuotes(std::string_view text) {
  std::string result = "\"";
  for (char c : text) {
    // A word such as a"b becomes "a\"b".
    if (c == '"' || c == '\\') result += '\\';
    result += c;
  }
  return result + "\"";
}

std::string jsonText(const nlohmann::json& json) {
  // With the default handler, dump would throw on invalid UTF-8.
  return json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

std::string numberText(double value) { return shortestText(value); }

std::string listText(const std::vector<std::string>& texts, std::size_t limit,
                     const std::string& none) {
  if (texts.empty()) return none;
  std::string joined;
  for (std::size_t i = 0; i < texts.size() && i < limit; ++i) {
    joined += (i == 0 ? "" : ", ") + texts[i];
  }
  // Three texts a, b, c with a limit of 2 give "a, b, ...".
  if (texts.size() > limit) joined += ", ...";
  return joined;
}

}  // namespace harness
