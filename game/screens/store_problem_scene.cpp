/*
 * Builds a notice from a StoreProblem and turns the player's choice into a callback or the end of
 * the game. The constructor logs the problem, adds the frame, and places the path and two buttons
 * relative to the frame's bottom piece. problem.needsNewStore() picks the first button, start anew
 * or retry; the second is quit in both cases. What the first button does comes from the caller
 * through Choices, while quitting is handled here.
 */
#include "screens/store_problem_scene.h"

#include "dialogs/alert_frame.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/image_button.h"
#include "engine/label.h"
#include "engine/log.h"
#include "screen_kit/screen_scene.h"
#include "state/store_problem_texts.h"

namespace {

constexpr float kPathFontSize = 22;
constexpr float kPathWidth = 500;
constexpr float kPathAboveBottom = 130;

AlertDialogSetup problemNotice(const engine::StoreProblem& problem) {
  AlertDialogSetup look;
  look.stretch = 10;
  look.title = StoreProblemText::kTitle;
  // The first part becomes a std::string so that + joins text; the two line breaks leave a blank
  // line between reason and advice.
  look.body = std::string(StoreProblemText::reason(problem.kind)) + "\n\n" +
              StoreProblemText::advice(problem.kind);
  look.bodyLineHeight = 40;
  look.bodyOffsetY = 90;
  look.bodySqueeze = 0.9f;
  return look;
}

}  // namespace

StoreProblemScene::StoreProblemScene(engine::StoreProblem problem, Choices choices)
    : choices_(std::move(choices)) {
  engine::log("StoreProblemScene", "the game cannot start: " + problem.describe());
  // The frame sits on the screen itself: there is no game below it.
  const AlertFrame frame = AlertFrame::addTo(*this, problemNotice(problem));
  auto& path =
      add(engine::Label::createWithTTF(problem.path, StoreProblemText::kFont, kPathFontSize,
                                       {kPathWidth, 0}, engine::TextAlign::Center));
  path.setName(kPathName);
  path.setPosition(frame.bottom->position().x, frame.bottom->position().y + kPathAboveBottom);

  const bool startAnew = problem.needsNewStore();
  const int family = startAnew ? kStartAnewFamily : kRetryFamily;
  // `member` counts from 1 for the pictures but from 0 for the offsets: button 1 takes place 0 of
  // 2, button 2 place 1. Capturing locals by reference works because addButton runs only inside
  // this constructor; the actions outlive it and capture `this` instead.
  auto addButton = [&](int member, const char* name, std::function<void()> action) {
    auto& button = add(engine::ImageButton::create(AlertFrame::buttonPicture(family, member, false),
                                                   AlertFrame::buttonPicture(family, member, true),
                                                   std::move(action)));
    button.setName(name);
    button.setPosition(frame.bottom->position() + AlertFrame::buttonOffset(2, member - 1));
  };
  if (startAnew) {
    addButton(1, kStartAnewName, [this] { menuStartAnew(); });
  } else {
    addButton(1, kRetryName, [this] { menuRetry(); });
  }
  addButton(2, kQuitName, [this] { menuQuit(); });
}

std::unique_ptr<engine::Scene> StoreProblemScene::createScene(engine::StoreProblem problem,
                                                              Choices choices) {
  return makeScreenScene<StoreProblemScene>(std::move(problem), std::move(choices));
}

void StoreProblemScene::menuStartAnew() {
  engine::audio().playEffect("click.wav");
  // Calling an empty std::function would throw, so a choice the caller left out just plays the
  // sound.
  if (choices_.startAnew) choices_.startAnew();
}

void StoreProblemScene::menuRetry() {
  engine::audio().playEffect("click.wav");
  if (choices_.retry) choices_.retry();
}

void StoreProblemScene::menuQuit() {
  engine::audio().playEffect("click2.wav");
  engine::log("StoreProblemScene", "the player ended the game");
  engine::Director::instance().end();
}
