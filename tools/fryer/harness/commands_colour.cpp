// What colour the last frame shows at a point, for what only pixels tell: a text that scrolls
// over a frame drawn around it, say, leaves the frame's colour where the text passed.
#include "command_sets.h"
#include "command_support.h"
#include "engine/headless_backend.h"
#include "session.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace harness {
namespace {

// Filtering and blending round a channel by a few steps.
constexpr int kTolerance = 12;

bool parseColour(const std::string& text, engine::Color4B& colour) {
  if (text.size() != 6 || text.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
    return false;
  }
  const unsigned long value = std::strtoul(text.c_str(), nullptr, 16);
  colour = {uint8_t(value >> 16), uint8_t(value >> 8), uint8_t(value), 255};
  return true;
}

std::string colourText(engine::Color4B colour) {
  char text[8];
  std::snprintf(text, sizeof text, "%02x%02x%02x", colour.r, colour.g, colour.b);
  return text;
}

bool near(engine::Color4B a, engine::Color4B b) {
  return std::abs(a.r - b.r) <= kTolerance && std::abs(a.g - b.g) <= kTolerance &&
         std::abs(a.b - b.b) <= kTolerance;
}

Outcome expectColour(Session& session, const Arguments& args) {
  engine::Color4B expected;
  if (!parseColour(args.text(2), expected)) {
    return Outcome::error("a colour is six hexadecimal digits, RRGGBB: " + args.text(2));
  }
  const engine::HeadlessBackend* canvas = session.backend().headless();
  if (canvas == nullptr)
    return Outcome::error("the frame's colours are read from the headless canvas");
  const float x = float(args.number(0));
  const float y = float(args.number(1));
  const engine::Color4B found = canvas->pixelAt({x, y});
  return Outcome::check(near(found, expected), colourText(expected), colourText(found));
}

}  // namespace

void addColourCommands(CommandTable& table) {
  table.add({"expect colour",
             {number("X"), number("Y"), word("RRGGBB")},
             expectColour,
             "the last frame's colour at the point X Y is RRGGBB (to a few steps a channel)"});
}

}  // namespace harness
