/*
 * Taps and drags on a slider with a 300-point track and checks its value, its events and the
 * pictures drawn. The value follows from how far along the track the finger is, rounded to the
 * step and held within the range. The fixture stores each event with the value the slider had when
 * it was sent, so order and value are compared together. Setting the value in code sends nothing,
 * so a test can choose its start value without disturbing that list.
 */
#include "engine/slider.h"

#include "engine/progress_bar.h"
#include "engine/sprite.h"
#include "widget_fixture.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using engine::Slider;
using engine::SliderEvent;
using engine::Vec2;

// A 300 x 20 track centred at (396, 734): from x = 246 to 546; the thumb is 40 x 40.
constexpr float kLeft = 246;
constexpr float kY = 734;

class SliderTest : public engine_test::WidgetFixture {
 protected:
  SliderTest() {
    // Comes before the slider is created, because the track length and the thumb's reach used in
    // the tests follow from these sizes.
    renderer().pictureSizes = {{"track.png", {300, 20}},
                               {"progress.png", {300, 20}},
                               {"thumb.png", {40, 40}},
                               {"thumb_on.png", {40, 40}},
                               {"thumb_off.png", {40, 40}}};
    slider = &scene().add(
        Slider::create("track.png", "progress.png", "thumb.png", "thumb_on.png", "thumb_off.png"));
    slider->setPosition(396, kY);
    slider->setEventCallback(
        [this](Slider& s, SliderEvent e) { events.emplace_back(e, s.value()); });
    frames();
  }

  void cancel(Vec2 at) { touch(engine::InputEvent::Kind::TouchCancelled, at); }
  // Runs a frame first, so that the draws show the latest value. The result is 0 when the progress
  // picture was not drawn at all.
  float progressDrawnWidth() {
    frames();
    for (const auto& d : renderer().draws) {
      if (d.source == "progress.png") return d.size.width;
    }
    return 0;
  }

  Slider* slider = nullptr;
  std::vector<std::pair<SliderEvent, float>> events;
};

TEST_F(SliderTest, AFingerOnTheTrackSetsTheValueUnderIt) {
  struct Case {
    float x;
    float value;
  };
  // Values round to whole numbers: 157.2 / 300 is 52.4 percent and gives 52, 1.4 / 300 is 0.47 and
  // gives 0, 1.6 / 300 is 0.53 and gives 1. The touches 15 and 18 points beyond the ends are
  // within half a thumb, 20 points, and give the end values.
  const Case cases[] = {
      {kLeft, 0},           {kLeft + 300, 100}, {396, 50},
      {kLeft + 157.2f, 52}, {kLeft - 15, 0},  // on the thumb's overhang left of the track
      {kLeft + 318, 100},   {kLeft + 1.4f, 0},  {kLeft + 1.6f, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    // No case expects 30, so a tap that went unnoticed would fail.
    slider->setValue(30);
    tap({c.x, kY + 5});
    EXPECT_FLOAT_EQ(slider->value(), c.value);
  }
}

TEST_F(SliderTest, AFloatRangeWithoutStepsRunsFreely) {
  slider->setRange(0, 1);
  slider->setStep(0);
  tap({kLeft + 75, kY});
  EXPECT_FLOAT_EQ(slider->value(), 0.25f);
  slider->setRange(-10, 10);
  slider->setStep(5);
  tap({kLeft + 190, kY});  // 0.633 of the way: 2.67, nearest step 5
  EXPECT_FLOAT_EQ(slider->value(), 5);
  slider->setRange(3, 3);  // ignored
  EXPECT_FLOAT_EQ(slider->maximum(), 10);
}

TEST_F(SliderTest, ADragReportsChangesLiveAndOnceMoreOnRelease) {
  slider->setValue(0);
  press({kLeft, kY});
  EXPECT_TRUE(slider->isPressed());
  EXPECT_EQ(slider->thumb().textureName(), "thumb_on.png");
  // 30 points are a tenth of the track, so each move adds 10; being 12 points off the centre line
  // makes no difference.
  for (float x = kLeft + 30; x <= kLeft + 150; x += 30) moveTo({x, kY + 12});
  moveTo({kLeft + 150, kY});  // no change: no event
  lift({kLeft + 150, kY});

  // The press sends no ValueChanged because the value is already 0 there. The second 50 comes from
  // the lift, ahead of Released.
  const std::vector<std::pair<SliderEvent, float>> expected = {
      {SliderEvent::Pressed, 0},       {SliderEvent::ValueChanged, 10},
      {SliderEvent::ValueChanged, 20}, {SliderEvent::ValueChanged, 30},
      {SliderEvent::ValueChanged, 40}, {SliderEvent::ValueChanged, 50},
      {SliderEvent::ValueChanged, 50}, {SliderEvent::Released, 50}};
  EXPECT_EQ(events, expected);
  EXPECT_FALSE(slider->isPressed());
  EXPECT_EQ(slider->thumb().textureName(), "thumb.png");
}

TEST_F(SliderTest, ACancelledDragKeepsTheValueItReachedAndSaysSo) {
  slider->setValue(100);
  press({kLeft + 300, kY});
  moveTo({kLeft + 150, kY});
  cancel({kLeft + 150, kY});
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back(), (std::pair{SliderEvent::Cancelled, 50.0f}));
  EXPECT_FLOAT_EQ(slider->value(), 50);
  EXPECT_EQ(std::count_if(events.begin(), events.end(),
                          [](const auto& e) { return e.first == SliderEvent::Released; }),
            0);
}

TEST_F(SliderTest, TouchesAwayFromTheSliderOrOnADisabledOneDoNothing) {
  slider->setValue(30);
  tap({396, kY + 25});  // above the thumb's top
  // 25 points out is beyond the thumb's half width of 20.
  tap({kLeft - 25, kY});
  slider->setEnabled(false);
  EXPECT_EQ(slider->thumb().textureName(), "thumb_off.png");
  tap({396, kY});
  EXPECT_TRUE(events.empty());
  EXPECT_FLOAT_EQ(slider->value(), 30);
}

TEST_F(SliderTest, TheThumbAndTheFilledPartFollowTheValue) {
  slider->setValue(52.4f);
  EXPECT_FLOAT_EQ(slider->value(), 52);
  // The thumb's x counts from the left end of the track: 52 percent of 300.
  EXPECT_FLOAT_EQ(slider->thumb().position().x, 156);
  EXPECT_FLOAT_EQ(progressDrawnWidth(), 156);
  slider->setValue(150);
  EXPECT_FLOAT_EQ(slider->value(), 100);
  EXPECT_FLOAT_EQ(progressDrawnWidth(), 300);
  slider->setValue(-4);
  EXPECT_FLOAT_EQ(slider->progressBar().percent(), 0);
  EXPECT_FLOAT_EQ(progressDrawnWidth(), 0);  // nothing drawn, not the whole picture
  EXPECT_TRUE(events.empty());               // setting the value sends nothing
}

}  // namespace
