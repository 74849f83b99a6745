// The screen tour's page (a test build, never served to players): the headless harness's
// scenario commands run in the browser on the page's own canvas, its web view frames and its
// packs, one line at a time as the tour (tests/web) hands them over. The tour takes the
// browser's pictures itself and compares them with the headless harness's.
#include "command_sets.h"
#include "engine/asset_packs.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "scenario_runner.h"
#include "session.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <emscripten/emscripten.h>
#include <memory>
#include <string>

namespace {

std::unique_ptr<harness::Session> session;
std::string answer;

// The web views shown, as rectangles of design points from the bottom left.
void collectWebViews(const engine::Node& node, nlohmann::json& views) {
  if (!node.isVisible()) return;
  if (node.className() == "WebView") {
    const engine::Vec2 a = node.convertToWorldSpace({0, 0});
    const engine::Vec2 b =
        node.convertToWorldSpace({node.contentSize().width, node.contentSize().height});
    views.push_back({{"left", std::min(a.x, b.x)},
                     {"bottom", std::min(a.y, b.y)},
                     {"right", std::max(a.x, b.x)},
                     {"top", std::max(a.y, b.y)}});
  }
  for (const engine::Node* child : node.children()) collectWebViews(*child, views);
}

}  // namespace

extern "C" {

// {"status": 0 held, 1 an expectation failed, 2 not run; "report": the harness's words}.
EMSCRIPTEN_KEEPALIVE const char* fryer_tour_line(const char* line, const char* label) {
  static const harness::CommandTable table = harness::buildCommandTable();
  if (!session) return "{\"status\":2,\"report\":\"the tour's session did not open\"}";
  const harness::LineOutcome outcome = harness::runScenarioLine(table, *session, line, label);
  answer = nlohmann::json{{"status", outcome.status}, {"report", outcome.report}}.dump();
  return answer.c_str();
}

// The web views of the running scene, which the page shows as frames of its own.
EMSCRIPTEN_KEEPALIVE const char* fryer_tour_web_views() {
  nlohmann::json views = nlohmann::json::array();
  if (engine::Scene* scene = session ? session->runningScene() : nullptr) {
    collectWebViews(*scene, views);
  }
  answer = views.dump();
  return answer.c_str();
}
}

int main() {
  engine::fetchAssetPacksWhenNeeded();
  std::string why;
  session = harness::Session::open({}, why);
  if (!session) std::fprintf(stderr, "fryer: the tour's session did not open: %s\n", why.c_str());
  return 0;
}
