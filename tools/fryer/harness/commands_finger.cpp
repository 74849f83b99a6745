// One finger's touch step by step: put down, moved, lifted or taken away, each followed by one
// frame, for what a tap or a drag cannot show (a slider held while the volume is heard, a
// touch the system cancels).
#include "command_sets.h"
#include "command_support.h"
#include "session.h"

namespace harness {
namespace {

using Kind = engine::InputEvent::Kind;

Outcome touchAt(Session& session, Kind kind, engine::Vec2 point) {
  if (Outcome running = requireRunning(session); !running.isHeld()) return running;
  engine::InputEvent event;
  event.kind = kind;
  event.touchId = Session::kTouchId;
  event.point = point;
  session.backend().headless().inject(event);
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

}  // namespace

void addFingerCommands(CommandTable& table) {
  const std::vector<Param> point = {number("X"), number("Y")};
  table.add({"touch down", point, touchDown, "a finger goes down at the point; one frame runs"});
  table.add({"touch move", point, touchMove, "the finger moves to the point; one frame runs"});
  table.add({"touch up", point, touchUp, "the finger lifts at the point; one frame runs"});
  table.add({"touch cancel", point, touchCancel,
             "the system takes the touch away at the point; one frame runs"});
}

}  // namespace harness
