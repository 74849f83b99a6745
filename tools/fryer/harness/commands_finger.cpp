// One finger's touch step by step: put down, moved, lifted or taken away, each followed by one
// frame, for what a tap or a drag cannot show (a slider held while the volume is heard, a
// touch the system cancels).
#include "command_sets.h"
#include "command_support.h"
#include "session.h"

namespace harness {
namespace {

using Kind = engine::InputEvent::Kind;

Outcome touchAt(Session& session, Kind kind, engine::Vec2 point, int touchId = Session::kTouchId) {
  if (Outcome running = requireRunning(session); !running.isHeld()) return running;
  engine::InputEvent event;
  event.kind = kind;
  event.touchId = touchId;
  event.point = point;
  session.backend().inject(event);
  session.runFrames(1);
  return Outcome::held();
}

engine::Vec2 pointOf(const Arguments& args) {
  return {static_cast<float>(args.number(0)), static_cast<float>(args.number(1))};
}

Outcome touchDown(Session& session, const Arguments& args) {
  return touchAt(session, Kind::TouchBegan, pointOf(args));
}

Outcome touchMove(Session& session, const Arguments& args) {
  return touchAt(session, Kind::TouchMoved, pointOf(args));
}

Outcome touchUp(Session& session, const Arguments& args) {
  return touchAt(session, Kind::TouchEnded, pointOf(args));
}

Outcome touchCancel(Session& session, const Arguments& args) {
  return touchAt(session, Kind::TouchCancelled, pointOf(args));
}

// Finger 1 is the finger of every other touching command; more fingers touch beside it.
Outcome finger(Session& session, const Arguments& args) {
  const std::string& step = args.text(1);
  const Kind kind = step == "down"   ? Kind::TouchBegan
                    : step == "move" ? Kind::TouchMoved
                    : step == "up"   ? Kind::TouchEnded
                                     : Kind::TouchCancelled;
  const engine::Vec2 point{static_cast<float>(args.number(2)), static_cast<float>(args.number(3))};
  return touchAt(session, kind, point, Session::kTouchId - 1 + static_cast<int>(args.integer(0)));
}

}  // namespace

void addFingerCommands(CommandTable& table) {
  const std::vector<Param> point = {number("X"), number("Y")};
  table.add({"touch down", point, touchDown, "a finger goes down at the point; one frame runs"});
  table.add({"touch move", point, touchMove, "the finger moves to the point; one frame runs"});
  table.add({"touch up", point, touchUp, "the finger lifts at the point; one frame runs"});
  table.add({"touch cancel", point, touchCancel,
             "the system takes the touch away at the point; one frame runs"});
  table.add(
      {"finger",
       {count("N"), choice("STEP", {"down", "move", "up", "cancel"}), number("X"), number("Y")},
       finger,
       "finger N (1 is the one of the other touch commands) goes down, moves, lifts or is "
       "taken away at the point; one frame runs"});
}

}  // namespace harness
