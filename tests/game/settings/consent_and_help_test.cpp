/*
 * Checks the notification consent screen and the help pages. The consent cases store the opposite
 * of an answer, tap a button and expect the new value, the title screen and no notification call
 * to the host. The help cases follow the close button, whose target depends on a flag in
 * GameManager, and turn the six pages with simulated swipes.
 */
#include "engine/page_view.h"
#include "settings/config_scene.h"
#include "settings/setting_help.h"
#include "settings/settings_texts.h"
#include "settings_fixture.h"

#include <ostream>
#include <string>
#include <vector>

namespace {

struct AnswerCase {
  const char* button;
  // The value the store must hold after the tap.
  bool notify;
};

void PrintTo(const AnswerCase& answer, std::ostream* out) { *out << answer.button; }

class ConsentTest : public SettingsTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(ConsentTest, StoresTheAnswerAndGoesOnToTheTitle) {
  const AnswerCase& answer = GetParam();
  // The opposite is stored first, so the check passes only if the tap wrote something. The same
  // opposite is the fallback when reading back, so a missing key fails too.
  store().setBool(StoreKey::kNotifyOn, !answer.notify);
  store().setBool(StoreKey::kAgreeUser, true);
  launchTo(ScreenName::kConfigScene);
  tap(answer.button);
  EXPECT_EQ(store().getBool(StoreKey::kNotifyOn, !answer.notify), answer.notify);
  // Compares the first sound alone; what the title plays on arrival is left open.
  EXPECT_EQ(effectsPlayed().front(), "click.wav");
  EXPECT_EQ(screen(), "TitleScene");
  // The answer only decides what the fryer will do: nothing is scheduled or cancelled now.
  EXPECT_EQ(bridgeCount("clearAllNotification"), 0);
  for (const std::string& call : bridgeCalls()) {
    // rfind with position 0 matches only at the start of the string, so this is a prefix test. The
    // call carries a moment after its name, which rules out comparing the whole text.
    EXPECT_EQ(call.rfind("registerNotification", 0), std::string::npos) << call;
  }
}

INSTANTIATE_TEST_SUITE_P(Answers, ConsentTest,
                         ::testing::Values(AnswerCase{ConfigScene::kYesName, true},
                                           AnswerCase{ConfigScene::kNoName, false}));

TEST_F(SettingsTest, ConsentButtonsSitOnTheFrameBottom) {
  launchTo(ScreenName::kConfigScene);
  engine::Node& shown = screenNode();
  const auto* yes = dynamic_cast<engine::ImageButton*>(shown.getChildByName(ConfigScene::kYesName));
  const auto* no = dynamic_cast<engine::ImageButton*>(shown.getChildByName(ConfigScene::kNoName));
  ASSERT_NE(yes, nullptr);
  ASSERT_NE(no, nullptr);
  EXPECT_EQ(yes->normalImage(), "alert_button_03_01_off.png");
  EXPECT_EQ(no->selectedImage(), "alert_button_03_02_on.png");
  engine::Node* bottom = nullptr;
  // The frame piece is found by its picture, and the button heights below are measured from it, 20
  // points up, so moving the whole frame does not break the test.
  for (engine::Node* child : shown.children()) {
    if (child->textureName() == "alert_back_under.png") bottom = child;
  }
  ASSERT_NE(bottom, nullptr);
  bool bodyShown = false;
  for (engine::Node* child : shown.children()) {
    // The cast gives null for children that are not labels, hence the check before the text is
    // read.
    const auto* label = dynamic_cast<engine::Label*>(child);
    if (label != nullptr && label->string() == SettingsText::kNotifyBody) bodyShown = true;
  }
  EXPECT_TRUE(bodyShown);
  EXPECT_FLOAT_EQ(yes->position().x, 186);
  EXPECT_FLOAT_EQ(no->position().x, 456);
  EXPECT_FLOAT_EQ(yes->position().y, bottom->position().y + 20);
  EXPECT_FLOAT_EQ(no->position().y, bottom->position().y + 20);
  // No veil: nothing on the screen is dimmed.
  for (engine::Node* child : shown.children()) EXPECT_NE(child->className(), "LayerColor");
}

struct HelpReturnCase {
  bool fromTitle;
  const char* screen;
};

void PrintTo(const HelpReturnCase& help, std::ostream* out) {
  *out << (help.fromTitle ? "from title" : "from settings");
}

class HelpReturnTest : public SettingsTest, public ::testing::WithParamInterface<HelpReturnCase> {};

TEST_P(HelpReturnTest, CloseFollowsTheNavigationFlag) {
  store().setBool(StoreKey::kAgreeUser, true);
  launch();
  // Help is opened directly here, because the help button on the settings screen would set this
  // flag to false on the way.
  GameManager::getInstance()->setNavigateFromTitleScene(GetParam().fromTitle);
  openScreen(ScreenName::kSettingHelp);
  tap(SettingHelp::kCloseName);
  EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"click2.wav"});
  EXPECT_EQ(screen(), GetParam().screen);
}

INSTANTIATE_TEST_SUITE_P(Flag, HelpReturnTest,
                         ::testing::Values(HelpReturnCase{true, "TitleScene"},
                                           HelpReturnCase{false, "Setting"}));

TEST_F(SettingsTest, HelpHasSixPagesTurnedBySwipesAndNoneBeyond) {
  launch();
  host().recordCalls();
  openScreen(ScreenName::kSettingHelp);
  engine::PageView& pages = running<SettingHelp>().pages();
  ASSERT_EQ(pages.pageCount(), 6);
  for (int page = 0; page < 6; ++page) {
    // Page indices start at 0 and picture names at 1: page 0 shows help_01.png and page 5 shows
    // help_06.png.
    ASSERT_EQ(pages.page(page)->childCount(), 1u);
    EXPECT_EQ(pages.page(page)->children().front()->textureName(),
              "help_0" + std::to_string(page + 1) + ".png");
  }
  EXPECT_EQ(pages.currentPageIndex(), 0);
  // The pages fill the screen under the ticker, so no strip of it is left bare.
  EXPECT_EQ(pages.boundingBox(), (engine::Rect{{0, 0}, {640, 1064}}));

  // Ten moves of 40 points take the finger from x = 560 to 160, and it is lifted there, so the
  // release adds no jump of its own. The half second afterwards lets the page come to rest before
  // the index is read.
  const auto swipeLeft = [&] {
    touch(engine::InputEvent::Kind::TouchBegan, {560, 600});
    for (int step = 1; step <= 10; ++step) {
      touch(engine::InputEvent::Kind::TouchMoved, {560.0f - 40.0f * float(step), 600});
    }
    touch(engine::InputEvent::Kind::TouchEnded, {160, 600});
    run(0.5f);
  };
  swipeLeft();
  EXPECT_EQ(pages.currentPageIndex(), 1);
  // Four of these seven swipes go from index 1 to the last page, 5; the other three must change
  // nothing.
  for (int more = 0; more < 7; ++more) swipeLeft();
  EXPECT_EQ(pages.currentPageIndex(), 5);
  EXPECT_EQ(pages.pageCount(), 6);
}

}  // namespace
