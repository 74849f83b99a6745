#pragma once

#include "engine/director.h"
#include "engine/scene.h"
#include "fake_backend.h"

#include <gtest/gtest.h>

namespace engine_test {

/// A running scene fed with touches through the fake backend, one frame of 1/60 s per event.
class WidgetFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  WidgetFixture() { engine::Director::instance().runWithScene(engine::Scene::create()); }

  engine::Scene& scene() { return *engine::Director::instance().runningScene(); }
  FakeRenderer& renderer() { return director.backend.fakeRenderer; }

  void frames(int count = 1) {
    for (int i = 0; i < count; ++i) engine::Director::instance().stepFrame(kFrame);
  }
  void touch(engine::InputEvent::Kind kind, engine::Vec2 at) {
    director.backend.push(kind, at);
    frames();
  }
  void press(engine::Vec2 at) { touch(engine::InputEvent::Kind::TouchBegan, at); }
  void moveTo(engine::Vec2 at) { touch(engine::InputEvent::Kind::TouchMoved, at); }
  void lift(engine::Vec2 at) { touch(engine::InputEvent::Kind::TouchEnded, at); }
  /// The mouse wheel turned at `at` by `notches` (x right, y away from the user).
  void turnWheel(engine::Vec2 at, engine::Vec2 notches) {
    engine::InputEvent event;
    event.kind = engine::InputEvent::Kind::Wheel;
    event.point = at;
    event.wheel = notches;
    director.backend.queued.push_back(event);
    frames();
  }
  void tap(engine::Vec2 at) {
    press(at);
    lift(at);
  }
  /// Presses at `from`, moves in a straight line to `to` over `steps` frames, waits
  /// `restFrames` frames there and lifts: a finger that flicks (no rest) or lets go gently.
  void drag(engine::Vec2 from, engine::Vec2 to, int steps, int restFrames = 0) {
    press(from);
    for (int i = 1; i <= steps; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(steps);
      moveTo(from + (to - from) * t);
    }
    frames(restFrames);
    lift(to);
  }

  DirectorFixture director;
};

}  // namespace engine_test
