#include "command_line_fixture.h"
#include "dialogs/alert_dialog.h"
#include "dialogs/dialog_overlay.h"
#include "engine/director.h"
#include "engine/image_button.h"
#include "engine/layer.h"
#include "engine/scene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace harness {
namespace {

/// The dialog lines of the language against a launched session whose running screen the test
/// fills with dialogs of its own.
class DialogCommandsTest : public CommandLineTest {
 protected:
  void SetUp() override {
    CommandLineTest::SetUp();
    if (HasFatalFailure()) return;
    auto scene = engine::Scene::create();
    screen_ = &scene->add(engine::Layer::create());
    engine::Director::instance().replaceScene(std::move(scene));
    session_->runFrames(2);
  }

  void openQuestion() {
    AlertDialogSetup setup = okNotice("dialog_19", 11, 100, "スピードアップについて",
                                      "一行目\n 二行目", [this] { pressed.push_back("19:1"); });
    setup.buttonFamily = 2;
    setup.buttons.push_back({2, ButtonRole::Cancel, [this] { pressed.push_back("19:2"); }});
    AlertDialog::open(*screen_, setup);
  }
  void openPictureNotice() {
    DialogOverlay* overlay = DialogOverlay::open(*screen_, {"dialog_speedup20x", 100, 100, {}});
    for (int i = 1; i <= 2; ++i) {
      overlay
          ->add(engine::ImageButton::create(
              "start1_off.png", [this, i] { pressed.push_back("offer:" + std::to_string(i)); }))
          .setPosition(320, 300 + 200 * float(i));
    }
  }

  engine::Node* screen_ = nullptr;
  std::vector<std::string> pressed;
};

TEST_F(DialogCommandsTest, ExpectDialogComparesTitleAndBodyLines) {
  openQuestion();
  const struct {
    const char* line;
    Outcome::Kind kind;
  } cases[] = {
      {"expect dialog dialog_19", Outcome::Kind::Held},
      {"expect dialog dialog_19 スピードアップについて", Outcome::Kind::Held},
      {"expect dialog dialog_19 スピードアップについて 一行目 \" 二行目\"", Outcome::Kind::Held},
      {"expect dialog dialog_19 スピードアップについて 一行目", Outcome::Kind::Failed},
      {"expect dialog dialog_19 スピードアップについて 一行目 二行目", Outcome::Kind::Failed},
      {"expect dialog dialog_19 スピード", Outcome::Kind::Failed},
      {"expect dialog dialog_20", Outcome::Kind::Failed},
  };
  for (const auto& c : cases) expectKind(c.line, c.kind);
}

TEST_F(DialogCommandsTest, ExpectDialogsListsWhatIsOpenBottomToTop) {
  expectKind("expect dialogs", Outcome::Kind::Held);
  openQuestion();
  openPictureNotice();
  expectKind("expect dialogs dialog_19 dialog_speedup20x", Outcome::Kind::Held);
  expectKind("expect dialogs dialog_speedup20x dialog_19", Outcome::Kind::Failed);
  expectKind("expect dialogs dialog_19", Outcome::Kind::Failed);
  expectKind("expect dialogs", Outcome::Kind::Failed);
  // A picture notice is open but is no framed dialog.
  expectKind("expect dialog dialog_speedup20x", Outcome::Kind::Failed);
}

TEST_F(DialogCommandsTest, PressDialogTapsTheNumberedButtonOfTheTopOrNamedDialog) {
  expectKind("press dialog 1", Outcome::Kind::Error);
  openQuestion();
  openPictureNotice();
  expectKind("press dialog 2", Outcome::Kind::Held);
  expectKind("press dialog 3", Outcome::Kind::Error);
  // The picture notice still lies over the question, so a tap on the question's button is
  // swallowed by its veil, as a finger's would be.
  expectKind("press dialog dialog_19 2", Outcome::Kind::Held);
  EXPECT_EQ(pressed, (std::vector<std::string>{"offer:2"}));

  DialogOverlay::removeFrom(*screen_, "dialog_speedup20x");
  expectKind("press dialog dialog_19 2", Outcome::Kind::Held);
  expectKind("press dialog dialog_19 1", Outcome::Kind::Error);
  EXPECT_EQ(pressed, (std::vector<std::string>{"offer:2", "19:2"}));
  expectKind("press dialog 0", Outcome::Kind::Error);
}

TEST_F(DialogCommandsTest, DismissDialogsPressesFirstButtonsTopFirstUntilNoneIsOpen) {
  expectKind("dismiss dialogs", Outcome::Kind::Held);
  openQuestion();
  openPictureNotice();
  // The picture notice stays open when pressed: the limit ends the run, and the question
  // under its veil is never reached.
  expectKind("dismiss dialogs 3", Outcome::Kind::Held);
  EXPECT_EQ(pressed, (std::vector<std::string>{"offer:1", "offer:1", "offer:1"}));

  DialogOverlay::removeFrom(*screen_, "dialog_speedup20x");
  expectKind("dismiss dialogs", Outcome::Kind::Held);
  EXPECT_EQ(pressed.back(), "19:1");
  expectKind("expect dialogs", Outcome::Kind::Held);

  // A banner without buttons is waited for, not pressed; one that stays is left open.
  DialogOverlay::open(*screen_, {"showBigAlert", 100, 100, {}});
  const uint64_t framesBefore = engine::Director::instance().frameCount();
  expectKind("dismiss dialogs 2", Outcome::Kind::Held);
  EXPECT_EQ(engine::Director::instance().frameCount() - framesBefore, 60u);
  expectKind("expect dialogs showBigAlert", Outcome::Kind::Held);
}

}  // namespace
}  // namespace harness
