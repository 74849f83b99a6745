// Touching and typing: taps and drags at design points or on named nodes, text and keys.
#include "command_sets.h"
#include "command_support.h"
#include "engine/label.h"
#include "node_finder.h"
#include "session.h"

namespace harness {
namespace {

// Used by a drag given without S and by each swipe; the help text of `drag` repeats the number.
constexpr double kDefaultDragSeconds = 0.3;
/// Design points a swipe starts left of a node's centre and ends right of it.
constexpr float kSwipeReach = 70;

// Reads X at `first` and Y right after it, so a drag takes its start from 0 and its end from 2.
engine::Vec2 pointAt(const Arguments& args, std::size_t first) {
  return {static_cast<float>(args.number(first)), static_cast<float>(args.number(first + 1))};
}

// Like the other handlers here, it first requires a running session and hands back that check's
// outcome unchanged when it does not hold.
Outcome tapPoint(Session& session, const Arguments& args) {
  if (Outcome running = requireRunning(session); !running.isHeld()) return running;
  session.tap(pointAt(args, 0));
  return Outcome::held();
}

// The name only serves to find a point: the tap goes to the node's centre as a touch, not to the
// node itself.
Outcome tapNode(Session& session, const Arguments& args) {
  if (Outcome running = requireRunning(session); !running.isHeld()) return running;
  Outcome problem;
  engine::Node* node = nodeOrProblem(session, args.text(0), problem);
  if (node == nullptr) return problem;
  session.tap(centreOf(*node));
  return Outcome::held();
}

Outcome drag(Session& session, const Arguments& args) {
  if (Outcome running = requireRunning(session); !running.isHeld()) return running;
  // S is the fifth parameter, after the two points, hence index 4.
  const double seconds = args.has(4) ? args.number(4) : kDefaultDragSeconds;
  session.drag(pointAt(args, 0), pointAt(args, 2), seconds);
  return Outcome::held();
}

// A finger passing over a node from left to right through its centre, as a harvesting swipe.
Outcome swipeNode(Session& session, const Arguments& args) {
  if (Outcome running = requireRunning(session); !running.isHeld()) return running;
  Outcome problem;
  engine::Node* node = nodeOrProblem(session, args.text(0), problem);
  if (node == nullptr) return problem;
  const engine::Vec2 centre = centreOf(*node);
  // Both ends keep the centre's height, so the path is level: a centre at (200, 300) gives a drag
  // from (130, 300) to (270, 300).
  session.drag({centre.x - kSwipeReach, centre.y}, {centre.x + kSwipeReach, centre.y},
               kDefaultDragSeconds);
  return Outcome::held();
}

Outcome typeText(Session& session, const Arguments& args) {
  if (Outcome running = requireRunning(session); !running.isHeld()) return running;
  session.typeText(args.text(0));
  return Outcome::held();
}

// What a player reads off one screen and types on another: the text of a label, noted down
// while it is shown and typed later.
Outcome noteLabel(Session& session, const Arguments& args) {
  if (Outcome running = requireRunning(session); !running.isHeld()) return running;
  Outcome problem;
  engine::Node* node = nodeOrProblem(session, args.text(0), problem);
  if (node == nullptr) return problem;
  // The node must itself be a label; a label menu item, which `expect text` looks into, is refused
  // here.
  const auto* label = dynamic_cast<const engine::Label*>(node);
  if (label == nullptr) return Outcome::error("node \"" + args.text(0) + "\" is no label");
  // Replaces the earlier note, so only the latest can be typed.
  session.note = label->string();
  return Outcome::held();
}

// Typing does not clear the note, so it can be typed again on another screen.
Outcome typeNote(Session& session, const Arguments&) {
  if (Outcome running = requireRunning(session); !running.isHeld()) return running;
  session.typeText(session.note);
  return Outcome::held();
}

Outcome pressKey(Session& session, const Arguments& args) {
  if (Outcome running = requireRunning(session); !running.isHeld()) return running;
  // Whatever is not "backspace" is sent as TextEntered, which is right only while "return" is the
  // one other choice in the table. A key added there needs its own case here.
  session.pressKey(args.text(0) == "backspace" ? engine::InputEvent::Kind::TextErased
                                               : engine::InputEvent::Kind::TextEntered);
  return Outcome::held();
}

}  // namespace

// `tap` and `type` are each registered twice, with different parameters and a handler for each
// form.
void addTouchCommands(CommandTable& table) {
  table.add({"tap",
             {number("X"), number("Y")},
             tapPoint,
             "touch a design point, with one frame between down and up"});
  table.add({"tap", {word("NAME")}, tapNode, "touch the centre of the named node"});
  table.add({"drag",
             {number("X1"), number("Y1"), number("X2"), number("Y2"), optional(seconds("S"))},
             drag,
             "touch down at the first point, move in a line over S seconds (0.3), lift"});
  // The 70 in the help text repeats kSwipeReach; change them together.
  table.add({"swipe",
             {word("NAME")},
             swipeNode,
             "drag through the centre of the named node, from 70 points left of it to 70 right"});
  table.add({"note",
             {word("NAME")},
             noteLabel,
             "note down the text of the label named NAME, as a player copying it would"});
  // The word "note" would also fit the TEXT form below, so the narrower form is kept ahead of it.
  table.add({"type", {choice("WHAT", {"note"})}, typeNote, "type the text noted down last"});
  table.add({"type",
             {word("TEXT")},
             typeText,
             "type TEXT on the keyboard into the field being typed into"});
  table.add({"key",
             {choice("KEY", {"backspace", "return"})},
             pressKey,
             "press backspace or return on the keyboard"});
}

}  // namespace harness
