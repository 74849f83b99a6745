#pragma once

#include "engine/layer.h"
#include "engine/scene.h"
#include "engine/store_problem.h"

#include <functional>
#include <memory>
#include <string>

/// Shown in place of the game when its store cannot be opened: what is wrong and where (the
/// file's path), in the dialog frame drawn straight onto the screen, and two ways on. What can
/// never be used as it stands may be set aside for a new game; any other problem may pass, so
/// the game tries again. Either way the game can be ended instead, its file left untouched.
class StoreProblemScene : public engine::Layer {
 public:
  /// What the two ways on do; the screen only plays their sounds.
  struct Choices {
    std::function<void()> startAnew;
    std::function<void()> retry;
  };

  static constexpr const char* kPathName = "store_problem_path";
  static constexpr const char* kStartAnewName = "store_problem_start_anew";
  static constexpr const char* kRetryName = "store_problem_retry";
  static constexpr const char* kQuitName = "store_problem_quit";
  /// Button pictures: start anew and quit, or retry and quit.
  static constexpr int kStartAnewFamily = 8;
  static constexpr int kRetryFamily = 9;

  StoreProblemScene(engine::StoreProblem problem, Choices choices);
  static std::unique_ptr<engine::Scene> createScene(engine::StoreProblem problem, Choices choices);
  std::string className() const override { return "StoreProblemScene"; }

  void menuStartAnew();
  void menuRetry();
  /// Ends the game.
  void menuQuit();

 private:
  Choices choices_;
};
