/*
 * Rolls a label's number to a new value by animating a temporary copy of the label. The real label
 * gets its final text at once and is hidden, while the copy, a sibling found by name, counts
 * through the numbers, reveals the label and removes itself. No state is kept outside the node
 * tree, so a second call finds a running roll through the parent.
 */
#include "fryer/counter_roll.h"

#include "engine/actions.h"
#include "engine/label.h"

#include <cmath>
#include <memory>

namespace counter_roll {
namespace {

// Unnamed labels all share "apoint_rolling", so a parent should hold at most one unnamed label
// that rolls.
std::string standInName(const engine::Label& label) {
  return (label.name().empty() ? std::string("apoint") : label.name()) + kStandInSuffix;
}

std::unique_ptr<engine::Label> standInFor(const engine::Label& label, const std::string& text) {
  auto standIn =
      engine::Label::createWithTTF(text, label.fontFile(), label.fontSize(), {}, label.alignment());
  standIn->setAnchorPoint(label.anchorPoint());
  standIn->setPosition(label.position());
  standIn->setColor(label.color());
  return standIn;
}

}  // namespace

// "1,234" gives 1234 and "007" gives 7. Empty text, a minus sign or a letter gives -1, which the
// caller takes as "do not roll".
long shownNumber(const std::string& text) {
  long value = 0;
  bool digits = false;
  for (char c : text) {
    if (c == ',') continue;
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
    digits = true;
  }
  return digits ? value : -1;
}

void rollTo(engine::Label& label, long value, const Format& format) {
  engine::Node* parent = label.parent();
  const std::string name = standInName(label);
  long from = shownNumber(label.string());
  if (parent != nullptr) {
    // The label already holds the previous target, so the number on screen has to come from the
    // running copy. Removing that copy also drops its pending step that would reveal the label too
    // early.
    if (auto* running = dynamic_cast<engine::Label*>(parent->getChildByName(name))) {
      from = shownNumber(running->string());
      running->removeFromParent();
    }
  }
  label.setString(format(value));
  if (parent == nullptr || from < 0 || from == value) {
    // A roll interrupted above left the label at opacity 0 and its revealing step is gone, so it
    // must be made visible here.
    label.setOpacity(255);
    return;
  }
  label.setOpacity(0);
  auto standIn = standInFor(label, format(from));
  // The label may be destroyed while the copy still counts; the handle then gives null instead of
  // a dangling pointer.
  const engine::NodeHandle shown = label.handle();
  standIn->runAction(engine::Sequence::create(
      engine::EaseSineOut::create(engine::Tween::create(
          kSeconds, static_cast<double>(from), static_cast<double>(value),
          [format](engine::Node& node, double at) {
            static_cast<engine::Label&>(node).setString(format(std::lround(at)));
          })),
      engine::CallFunc::create([shown] {
        if (engine::Node* real = shown.get()) real->setOpacity(255);
      }),
      engine::RemoveSelf::create()));
  parent->add(std::move(standIn), label.localZOrder(), name);
}

}  // namespace counter_roll
