#pragma once

#include "engine/action_manager.h"
#include "engine/director.h"
#include "engine/scene.h"

#include <gtest/gtest.h>

namespace engine::testing {

/// A running scene in the director, so that nodes added to it run their actions the way the
/// game's do. `frame` is a whole director frame (node removal deferred to its end);
/// `stepActions` drives only the action manager (removal destroys at once).
class ActionFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Director::instance().reset();
    Director::instance().runWithScene(Scene::create());
  }
  void TearDown() override { Director::instance().reset(); }

  Scene& scene() { return *Director::instance().runningScene(); }
  Node& addNode() { return scene().add(Node::create()); }
  ActionManager& actions() { return Director::instance().actionManager(); }

  void frames(int count, float dt) {
    for (int i = 0; i < count; ++i) Director::instance().stepFrame(dt);
  }
  void stepActions(float dt) { actions().update(dt); }
};

}  // namespace engine::testing
