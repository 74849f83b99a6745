// Whether a screen is painted all over: the last frame is looked at in squares of 8 x 8
// points, and a square that is wholly pure black (the canvas where nothing was drawn) or
// wholly pure white (a bare white layer) counts as blank. Web views are left out: they show
// the maker's pages, whose own ground may be white.
#include "command_sets.h"
#include "command_support.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "session.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace harness {
namespace {

// Measures how much of the last headless frame is blank and fails when the share reaches a limit.
// The scene tree is walked first to gather the boxes of visible web views, then the canvas is
// scanned square by square, passing over squares centred in those boxes. The count gives the
// percentage, and the bounds gathered in the same pass tell the reader of a failure where to look.
// Both screen sides divide evenly by the square size, 80 by 142 or 11360 squares, so no square
// hangs over an edge.
constexpr int kSquare = 8;
constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 1136;
constexpr double kDefaultPercent = 2;

struct Box {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;
  // Left and bottom edges belong to the box, right and top do not, so a point on the border of two
  // adjoining boxes falls in one of them.
  bool contains(float x, float y) const { return x >= left && x < right && y >= bottom && y < top; }
};

// Converts two opposite corners and sorts them, so a node mirrored by a negative scale still gives
// left <= right and bottom <= top, which contains() relies on.
Box worldBox(const engine::Node& node) {
  const engine::Vec2 a = node.convertToWorldSpace({0, 0});
  const engine::Vec2 b =
      node.convertToWorldSpace({node.contentSize().width, node.contentSize().height});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

void collectWebViews(const engine::Node& node, std::vector<Box>& boxes) {
  // An invisible node hides its whole subtree, so web views below it are not left out of the scan.
  if (!node.isVisible()) return;
  if (node.className() == "WebView") boxes.push_back(worldBox(node));
  for (const engine::Node* child : node.children()) collectWebViews(*child, boxes);
}

// Alpha is not looked at, and a near miss such as 254, 255, 255 counts as painted.
bool isBlank(engine::Color4B colour) {
  const bool black = colour.r == 0 && colour.g == 0 && colour.b == 0;
  const bool white = colour.r == 255 && colour.g == 255 && colour.b == 255;
  return black || white;
}

bool isBlankSquare(const engine::HeadlessBackend& frame, int left, int bottom) {
  // Pixels are sampled at their centres, hence the half point. The first one must be blank and the
  // rest must equal it, so a square half black and half white is not blank.
  const engine::Color4B first = frame.pixelAt({left + 0.5f, bottom + 0.5f});
  if (!isBlank(first)) return false;
  for (int y = bottom; y < bottom + kSquare; ++y) {
    for (int x = left; x < left + kSquare; ++x) {
      const engine::Color4B pixel = frame.pixelAt({x + 0.5f, y + 0.5f});
      if (pixel.r != first.r || pixel.g != first.g || pixel.b != first.b) return false;
    }
  }
  return true;
}

struct BlankArea {
  int squares = 0;
  // Starts inside out, so the first blank square sets all four edges: one at 8, 16 gives x 8-16, y
  // 16-24. The bounds mean nothing while squares is 0.
  Box bounds{kScreenWidth, kScreenHeight, 0, 0};
};

BlankArea blankArea(const engine::HeadlessBackend& frame, const std::vector<Box>& leftOut) {
  BlankArea area;
  for (int bottom = 0; bottom < kScreenHeight; bottom += kSquare) {
    for (int left = 0; left < kScreenWidth; left += kSquare) {
      const float cx = left + kSquare / 2.0f;
      const float cy = bottom + kSquare / 2.0f;
      // The square's centre decides. With a web view over x 0-100, the square at 88 (centre 92) is
      // skipped and the one at 96 (centre 100) is examined.
      const bool skipped = std::any_of(leftOut.begin(), leftOut.end(),
                                       [&](const Box& box) { return box.contains(cx, cy); });
      if (skipped || !isBlankSquare(frame, left, bottom)) continue;
      ++area.squares;
      area.bounds.left = std::min(area.bounds.left, float(left));
      area.bounds.bottom = std::min(area.bounds.bottom, float(bottom));
      area.bounds.right = std::max(area.bounds.right, float(left + kSquare));
      area.bounds.top = std::max(area.bounds.top, float(bottom + kSquare));
    }
  }
  return area;
}

std::string percentText(double percent) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f %%", percent);
  return text;
}

Outcome expectPainted(Session& session, const Arguments& args) {
  Outcome problem;
  engine::Scene* scene = sceneOrProblem(session, problem);
  if (scene == nullptr) return problem;
  const double limit = args.has(0) ? args.number(0) : kDefaultPercent;
  std::vector<Box> webViews;
  collectWebViews(*scene, webViews);
  const engine::HeadlessBackend* canvas = session.backend().headless();
  if (canvas == nullptr)
    return Outcome::error("the painted frame is read from the headless canvas");
  const BlankArea area = blankArea(*canvas, webViews);
  const double squareArea = double(kSquare) * kSquare;
  // Skipped squares stay in the total, so the share is of the full screen. At the default limit
  // 227 blank squares give 1.998 % and hold, while 228 give 2.007 % and fail, though the message
  // rounds that to 2.0 %.
  const double percent = 100.0 * area.squares * squareArea / (double(kScreenWidth) * kScreenHeight);
  if (percent < limit) return Outcome::held();
  const Box& b = area.bounds;
  return Outcome::failed("less than " + percentText(limit) + " of the screen blank",
                         percentText(percent) + " blank (pure black or white), within x " +
                             numberText(b.left) + "-" + numberText(b.right) + ", y " +
                             numberText(b.bottom) + "-" + numberText(b.top));
}

}  // namespace

void addPaintedCommands(CommandTable& table) {
  table.add({"expect painted",
             {optional(number("PERCENT"))},
             expectPainted,
             "less than PERCENT % (default 2) of the last frame is blank: pure black or white"});
}

}  // namespace harness
