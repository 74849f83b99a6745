/*
 * Builds the picture and text pieces of a framed dialog as children of a given node and answers
 * where its buttons go and which pictures they use. Layout runs outward from the middle piece: its
 * stretched height places the top and bottom pieces, and the title hangs on the top piece. The
 * pointers in the returned AlertFrame refer to children held by that node, so they are usable only
 * while those children exist.
 */
#include "dialogs/alert_frame.h"

#include "engine/label.h"
#include "engine/sprite.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

constexpr float kTitleSize = 36;
constexpr float kBodySize = 30;
constexpr float kTitleAboveTop = 48;
/// The board inside the frame's rim is 532 points wide; a body keeps 18 points clear of it on
/// either side, so a line longer than the font allows for is narrowed rather than touching.
constexpr float kBodyWidth = 496;

// clang-format off
constexpr std::array<std::array<engine::Vec2, 3>, 3> kButtonOffsets = {{
    {{{0, 20}}},
    {{{-130, 20}, {130, 20}}},
    {{{0, 230}, {0, 130}, {0, 30}}},
}};
// clang-format on

}  // namespace

AlertFrame AlertFrame::addTo(engine::Node& onto, const AlertDialogSetup& look) {
  AlertFrame frame;
  frame.middle = &onto.add(engine::Sprite::create("alert_back_frame.png"));
  frame.middle->setPosition(kCentre);
  frame.middle->setScaleY(look.stretch);
  // Read after the stretch is set, because the top and bottom pieces must meet the edges of the
  // stretched middle.
  const float halfHeight = frame.middle->boundingBox().size.height / 2;

  frame.top = &onto.add(engine::Sprite::create("alert_back_top.png"));
  frame.top->setAnchorPoint({0.5f, 0});
  frame.top->setPosition(kCentre.x, kCentre.y + halfHeight);

  frame.bottom = &onto.add(engine::Sprite::create("alert_back_under.png"));
  frame.bottom->setAnchorPoint({0.5f, 1});
  frame.bottom->setPosition(kCentre.x, kCentre.y - halfHeight);

  frame.title = &onto.add(engine::Label::createWithTTF(look.title, kFont, kTitleSize));
  frame.title->setPosition(frame.top->position().x, frame.top->position().y + kTitleAboveTop);

  frame.body = &onto.add(engine::Label::createWithTTF(
      look.body, kFont, kBodySize, {}, engine::TextAlign::Center, look.bodyLineHeight));
  const float width = frame.body->contentSize().width;
  // The smaller scale wins: a body 992 wide gives 496 / 992 = 0.5 and is narrowed, while one 400
  // wide gives 1.24 and keeps a bodySqueeze of 1. An empty body of width 0 skips the division.
  const float fitting = width > 0 ? kBodyWidth / width : look.bodySqueeze;
  frame.body->setScaleX(std::min(look.bodySqueeze, fitting));
  frame.body->setPosition(kCentre.x, kCentre.y + look.bodyOffsetY);
  return frame;
}

engine::Vec2 AlertFrame::buttonOffset(std::size_t count, std::size_t index) {
  // Also keeps count - 1 from wrapping around when count is 0; such requests get the zero offset.
  if (count == 0 || count > kButtonOffsets.size() || index >= count) return {};
  return kButtonOffsets[count - 1][index];
}

std::string AlertFrame::buttonPicture(int family, int member, bool pressed) {
  char name[48];
  std::snprintf(name, sizeof name, "alert_button_%02d_%02d_%s.png", family, member,
                pressed ? "on" : "off");
  return name;
}
