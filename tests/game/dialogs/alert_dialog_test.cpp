/*
 * Opens modal notices on a running scene and checks their geometry, their hold on touches and what
 * happens as they close. Taps enter through the backend queue and the director, and the fixture's
 * counters for the full-screen button and the swipe listener tell what got past an overlay. A tag
 * identifies a dialog on the host, so a test that reuses one has to close the earlier dialog
 * first.
 */
#include "dialogs/alert_dialog.h"

#include "dialog_test_support.h"
#include "dialogs/alert_frame.h"
#include "engine/image_button.h"
#include "engine/label.h"
#include "engine/sprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using dialog_test::DialogFixture;

class AlertDialogTest : public DialogFixture {
 protected:
  // Builds an OK notice that also holds the swipe layer. That layer's listener runs ahead of the
  // overlays, so they cannot swallow its touches; the handle set here is what keeps it quiet.
  AlertDialogSetup notice(const std::string& tag, int z, std::function<void()> onOk = {}) {
    AlertDialogSetup setup = okNotice(tag, z, 100, "題", "本文\n二行目", std::move(onOk));
    setup.pausedWhileOpen = swipe->handle();
    return setup;
  }
};

// The stretch scales the 50-point middle piece in height only, around the screen centre at 568.
// With stretch 9 it is 450 high and spans 343 to 793, so the top piece must start at 793 and the
// bottom piece must end at 343.
TEST_F(AlertDialogTest, FramePiecesMeetAtTheMiddleEdgesForEveryStretch) {
  for (float stretch : {5.0f, 6.0f, 8.0f, 9.0f, 9.3f, 10.0f}) {
    SCOPED_TRACE(stretch);
    AlertDialogSetup setup = notice("framed", 101);
    setup.stretch = stretch;
    setup.bodyOffsetY = 40;
    setup.bodySqueeze = 0.88f;
    AlertDialog* dialog = AlertDialog::open(*host, setup);
    ASSERT_NE(dialog, nullptr);

    const engine::Rect middle = dialog->frameMiddle().boundingBox();
    EXPECT_FLOAT_EQ(dialog->frameMiddle().scaleX(), 1);
    EXPECT_FLOAT_EQ(middle.size.width, 560);
    EXPECT_FLOAT_EQ(middle.size.height, 50 * stretch);
    EXPECT_FLOAT_EQ(middle.origin.y + middle.size.height / 2, 568);
    const engine::Rect top = dialog->frameTop().boundingBox();
    const engine::Rect bottom = dialog->frameBottom().boundingBox();
    EXPECT_FLOAT_EQ(top.origin.y, middle.origin.y + middle.size.height);
    EXPECT_FLOAT_EQ(bottom.origin.y + bottom.size.height, middle.origin.y);
    EXPECT_FLOAT_EQ(top.origin.x, middle.origin.x);
    EXPECT_FLOAT_EQ(bottom.origin.x, middle.origin.x);

    EXPECT_EQ(dialog->titleLabel().position(),
              (engine::Vec2{320, dialog->frameTop().position().y + 48}));
    // The body sits bodyOffsetY above the centre: 568 + 40 = 608.
    EXPECT_EQ(dialog->bodyLabel().position(), (engine::Vec2{320, 608}));
    EXPECT_FLOAT_EQ(dialog->bodyLabel().scaleX(), 0.88f);
    EXPECT_FLOAT_EQ(dialog->bodyLabel().fontSize(), 30);
    EXPECT_FLOAT_EQ(dialog->titleLabel().fontSize(), 36);
    EXPECT_EQ(dialog->bodyLabel().alignment(), engine::TextAlign::Center);
    // Closes this round's dialog; while its tag is shown, the next open would return null.
    dialog->press(0);
  }
}

// The sizing renderer sets text 10 points a byte wide; the board leaves 496 points to a body.
TEST_F(AlertDialogTest, ABodyKeepsItsSqueezeUnlessThatWouldTouchTheRim) {
  struct Case {
    std::size_t bytes;
    float squeeze;
    float expected;
  };
  // 60 bytes are 600 points wide, so a squeeze of 1 has to drop to 496 / 600, while 0.8 gives 480
  // and stays. 100 bytes at 0.88 would still take 880 points, so they end at 496 / 1000.
  const std::vector<Case> cases = {
      {40, 1.0f, 1.0f}, {49, 1.0f, 1.0f},     {60, 1.0f, 496.0f / 600},
      {60, 0.8f, 0.8f}, {100, 0.88f, 0.496f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    AlertDialogSetup setup = notice("long", 101);
    setup.body = std::string(c.bytes, 'a');
    setup.bodySqueeze = c.squeeze;
    AlertDialog* dialog = AlertDialog::open(*host, setup);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FLOAT_EQ(dialog->bodyLabel().scaleX(), c.expected);
    EXPECT_LE(dialog->bodyLabel().boundingBox().size.width, 496.01f);
    dialog->press(0);
  }
}

TEST_F(AlertDialogTest, ButtonsOfAFamilySitAtTheirLayoutPlaces) {
  struct Case {
    int family;
    std::vector<int> members;
    std::vector<engine::Vec2> offsets;
  };
  // Offsets count from the bottom frame piece's position. Family 2 mirrors its pair around the
  // centre line, and family 6 stacks three buttons 100 points apart with member 1 on top.
  const std::vector<Case> cases = {
      {1, {1}, {{0, 20}}},
      {2, {1, 2}, {{-130, 20}, {130, 20}}},
      {6, {1, 2, 3}, {{0, 230}, {0, 130}, {0, 30}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.family);
    AlertDialogSetup setup = notice("choice", 5);
    setup.buttonFamily = c.family;
    setup.buttons.clear();
    for (int member : c.members) setup.buttons.push_back({member, ButtonRole::Confirm, {}});
    AlertDialog* dialog = AlertDialog::open(*host, setup);
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->buttonCount(), c.members.size());
    const engine::Vec2 bottom = dialog->frameBottom().position();
    for (std::size_t i = 0; i < c.members.size(); ++i) {
      const engine::ImageButton& button = *dialog->button(i);
      EXPECT_EQ(button.position(), bottom + c.offsets[i]);
      EXPECT_EQ(button.normalImage(), AlertFrame::buttonPicture(c.family, c.members[i], false));
      EXPECT_EQ(button.selectedImage(), AlertFrame::buttonPicture(c.family, c.members[i], true));
      EXPECT_TRUE(button.disabledImage().empty());
    }
    dialog->press(0);
  }
  // The loop takes its expected names from buttonPicture itself, so these literals are what pins
  // the two-digit family and member and the off or on ending.
  EXPECT_EQ(AlertFrame::buttonPicture(2, 1, false), "alert_button_02_01_off.png");
  EXPECT_EQ(AlertFrame::buttonPicture(6, 3, true), "alert_button_06_03_on.png");
}

TEST_F(AlertDialogTest, TouchesOutsideTheButtonsReachNothingBelowUntilClosed) {
  int oks = 0;
  ASSERT_NE(AlertDialog::open(*host, notice("dialog_levelup", 101, [&] { ++oks; })), nullptr);
  // The button below covers the whole 640 x 1136 screen, so any of these points would raise
  // belowTaps if the overlay let it through.
  for (engine::Vec2 at : {engine::Vec2{0, 0}, engine::Vec2{320, 568}, engine::Vec2{639, 1135},
                          engine::Vec2{30, 200}, engine::Vec2{600, 900}}) {
    tap(at);
  }
  EXPECT_EQ(belowTaps, 0);
  EXPECT_EQ(swipeTouches, 0);
  EXPECT_EQ(oks, 0);

  ASSERT_TRUE(tapButton("dialog_levelup"));
  EXPECT_EQ(oks, 1);
  EXPECT_TRUE(openDialogs().empty());
  tap({320, 568});
  EXPECT_EQ(belowTaps, 1);
  EXPECT_EQ(swipeTouches, 1);
}

TEST_F(AlertDialogTest, ClosingPlaysTheButtonSoundAndRunsTheActionWithTheOverlayGone) {
  AlertDialogSetup setup = notice("dialog_19", 11);
  setup.openSound = "levelup.wav";
  // Starts as true so that an action that never runs fails the check below.
  bool sawOwnTag = true;
  setup.buttonFamily = 2;
  setup.buttons = {{1, ButtonRole::Confirm, {}},
                   {2, ButtonRole::Cancel, [&] {
                      sawOwnTag = host->getChildByName("dialog_19") != nullptr;
                      // A shown tag cannot be opened twice, so this reopening works only because
                      // the old overlay has left the host before the action runs.
                      AlertDialog::open(*host, notice("dialog_19", 11));
                    }}};
  ASSERT_NE(AlertDialog::open(*host, setup), nullptr);
  // effectsPlayed empties the record, so the later checks see just the sounds made since.
  EXPECT_EQ(effectsPlayed(), (std::vector<std::string>{"levelup.wav"}));

  ASSERT_TRUE(tapButton("dialog_19", 1));
  EXPECT_FALSE(sawOwnTag);
  EXPECT_EQ(effectsPlayed(), (std::vector<std::string>{"click2.wav"}));
  EXPECT_EQ(openDialogs(), (std::vector<std::string>{"dialog_19"}));

  ASSERT_TRUE(tapButton("dialog_19"));
  EXPECT_EQ(effectsPlayed(), (std::vector<std::string>{"click.wav"}));
  for (const engine::AudioCall& call : audio().calls()) {
    EXPECT_FALSE(call.loop);
  }
}

TEST_F(AlertDialogTest, ATagAlreadyShownIsNeverStacked) {
  int firstOks = 0;
  ASSERT_NE(AlertDialog::open(*host, notice("video_dialog", 101, [&] { ++firstOks; })), nullptr);
  EXPECT_EQ(AlertDialog::open(*host, notice("video_dialog", 101)), nullptr);
  // The tag is claimed across dialog kinds: a bare overlay is refused just like a second alert.
  EXPECT_EQ(DialogOverlay::open(*host, {"video_dialog", 101, 100, {}}), nullptr);
  EXPECT_EQ(openDialogs(), (std::vector<std::string>{"video_dialog"}));
  ASSERT_TRUE(tapButton("video_dialog"));
  EXPECT_EQ(firstOks, 1);
  EXPECT_TRUE(openDialogs().empty());
}

// Both notices pause the same swipe layer, so closing one must not resume it while the other still
// holds it.
TEST_F(AlertDialogTest, ClosingOneDialogLeavesTheOtherOpenAndBlocking) {
  ASSERT_NE(AlertDialog::open(*host, notice("dialog_wallpaperUnlock", 102)), nullptr);
  ASSERT_NE(AlertDialog::open(*host, notice("dialog_levelup", 103)), nullptr);
  ASSERT_TRUE(tapButton("dialog_levelup"));
  EXPECT_EQ(openDialogs(), (std::vector<std::string>{"dialog_wallpaperUnlock"}));

  // The remaining dialog still holds the swipe layer and takes every touch.
  tap({100, 100});
  EXPECT_EQ(belowTaps, 0);
  EXPECT_EQ(swipeTouches, 0);
  ASSERT_TRUE(tapButton("dialog_wallpaperUnlock"));
  tap({100, 100});
  EXPECT_EQ(belowTaps, 1);
  EXPECT_EQ(swipeTouches, 1);
}

TEST_F(AlertDialogTest, SwipeLayerLivesAgainWhenTheActionOpensTheNextDialogAtOnce) {
  AlertDialogSetup second = notice("dialog_MiniGameDialog", 101);
  // The second dialog holds no layer, so whether the swipe layer wakes after the switch depends on
  // the first one's release alone.
  second.pausedWhileOpen = {};
  ASSERT_NE(AlertDialog::open(
                *host, notice("dialog_levelup", 101, [&] { AlertDialog::open(*host, second); })),
            nullptr);
  ASSERT_TRUE(tapButton("dialog_levelup"));
  ASSERT_EQ(openDialogs(), (std::vector<std::string>{"dialog_MiniGameDialog"}));
  tap({100, 100});
  EXPECT_EQ(swipeTouches, 1);
  EXPECT_EQ(belowTaps, 0);
}

}  // namespace
