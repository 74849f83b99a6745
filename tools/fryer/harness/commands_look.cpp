// Looking: screenshots and dumps, and the harness's own demo screen.
#include "command_sets.h"
#include "command_support.h"
#include "demo_scene.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "scene_dump.h"
#include "session.h"

#include <nlohmann/json.hpp>

#include <system_error>

namespace harness {
namespace {

// Handlers that write what a scenario wants to look at, the frame, the scene tree or the log, to
// the file named by the first argument, and one that swaps in a built-in scene. The file writers
// hand back a failed write as the command's own Outcome, so a scenario learns of it at once. The
// scene commands need a running game and return the reason when there is none, while the log dump
// has no such check.
Outcome screenshot(Session& session, const Arguments& args) {
  const std::filesystem::path path = args.text(0);
  // A folder that cannot be made is not reported here; the save that follows decides the outcome.
  // A bare file name has no parent path and skips this step.
  std::error_code ignored;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ignored);
  if (!session.backend().saveScreenshot(path.string())) {
    return Outcome::error("cannot write the screenshot " + path.string());
  }
  return Outcome::held();
}

Outcome dumpScene(Session& session, const Arguments& args) {
  Outcome problem;
  engine::Scene* scene = sceneOrProblem(session, problem);
  if (scene == nullptr) return problem;
  return writeTextFile(args.text(0), jsonText(sceneAsJson(*scene)));
}

Outcome dumpLog(Session& session, const Arguments& args) {
  const nlohmann::json lines = engine::LogCapture::linesSince(session.firstLogLine());
  return writeTextFile(args.text(0), jsonText(lines));
}

Outcome demo(Session& session, const Arguments&) {
  if (Outcome running = requireRunning(session); !running.isHeld()) return running;
  engine::Director::instance().replaceScene(DemoScene::createScene());
  // One frame runs before the command returns, so the next command meets the new scene after a
  // frame.
  session.runFrames(1);
  return Outcome::held();
}

}  // namespace

void addLookCommands(CommandTable& table) {
  table.add({"screenshot", {word("FILE")}, screenshot, "write the current frame as PNG"});
  table.add({"dump scene", {word("FILE")}, dumpScene, "write the running scene's tree as JSON"});
  table.add({"dump log", {word("FILE")}, dumpLog, "write every log line so far as JSON"});
  table.add({"demo", {}, demo, "replace the running scene with the harness's demo screen"});
}

}  // namespace harness
