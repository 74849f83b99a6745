#include "sdl/sdl_input.h"

#include "canvas_fixture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

namespace backend_test {
namespace {

using engine::InputEvent;
using Kind = engine::InputEvent::Kind;

// A window of 100 x 200 whose design points are window points scaled by 10, y up.
constexpr Size kWindow{100, 200};
Vec2 toDesign(Vec2 p) { return {p.x * 10, (200 - p.y) * 10}; }

SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 7) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = device;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event window(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

SDL_Event wheel(float dx, float dy, int x, int y, Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.preciseX = dx;
  e.wheel.preciseY = dy;
  e.wheel.mouseX = x;
  e.wheel.mouseY = y;
  e.wheel.direction = direction;
  return e;
}

SDL_Event quitEvent() {
  SDL_Event e{};
  e.type = SDL_QUIT;
  return e;
}

struct Expected {
  Kind kind;
  int id;
  Vec2 point;
};

class SdlInputTest : public ::testing::Test {
 protected:
  std::vector<InputEvent> feed(std::initializer_list<SDL_Event> events) {
    std::vector<InputEvent> out;
    for (const SDL_Event& e : events) translator.translate(e, kWindow, toDesign, out);
    return out;
  }
  static void expectEvents(const std::vector<InputEvent>& got, const std::vector<Expected>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(got[i].kind, want[i].kind);
      EXPECT_EQ(got[i].touchId, want[i].id);
      EXPECT_NEAR(got[i].point.x, want[i].point.x, 1e-3);
      EXPECT_NEAR(got[i].point.y, want[i].point.y, 1e-3);
    }
  }

  engine::SdlInputTranslator translator;
};

TEST_F(SdlInputTest, LeftMouseButtonIsTouchZeroInDesignPoints) {
  expectEvents(
      feed({mouseMotion(5, 5),  // no button held: nothing
            mouseButton(SDL_MOUSEBUTTONDOWN, 10, 150),
            mouseButton(SDL_MOUSEBUTTONDOWN, 10, 150, SDL_BUTTON_RIGHT), mouseMotion(20, 100),
            mouseButton(SDL_MOUSEBUTTONUP, 30, 50), mouseMotion(40, 40)}),
      {{Kind::TouchBegan, 0, {100, 500}},
       {Kind::TouchMoved, 0, {200, 1000}},
       {Kind::TouchEnded, 0, {300, 1500}}});
}

// The content follows the hand also with natural scrolling, where SDL reports the turn
// reversed; a wheel in the background is not heard.
TEST_F(SdlInputTest, TheWheelTurnsAtThePointerInNotches) {
  const auto got = feed({wheel(0, -1, 10, 150), wheel(0.5f, 2, 20, 100),
                         wheel(0, -1, 30, 50, SDL_MOUSEWHEEL_FLIPPED), wheel(0, 0, 1, 1)});
  expectEvents(
      got,
      {{Kind::Wheel, 0, {100, 500}}, {Kind::Wheel, 0, {200, 1000}}, {Kind::Wheel, 0, {300, 1500}}});
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0].wheel, (Vec2{0, -1}));
  EXPECT_EQ(got[1].wheel, (Vec2{0.5f, 2}));
  EXPECT_EQ(got[2].wheel, (Vec2{0, 1}));
  feed({window(SDL_WINDOWEVENT_FOCUS_LOST)});
  EXPECT_TRUE(feed({wheel(0, -1, 10, 150)}).empty());
}

TEST_F(SdlInputTest, FingersGetTheLowestFreeIdAndSynthesisedCopiesAreDropped) {
  expectEvents(
      feed({finger(SDL_FINGERDOWN, 501, 0.5f, 0.5f),
            // SDL's mouse copy of that finger press
            mouseButton(SDL_MOUSEBUTTONDOWN, 50, 100, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
            finger(SDL_FINGERDOWN, 502, 0.1f, 0.9f), finger(SDL_FINGERUP, 501, 0.5f, 0.25f),
            finger(SDL_FINGERDOWN, 503, 0.2f, 0.2f), finger(SDL_FINGERMOTION, 502, 0.3f, 0.7f),
            // SDL's touch copy of a mouse press
            finger(SDL_FINGERDOWN, 9, 0.5f, 0.5f, SDL_MOUSE_TOUCHID),
            finger(SDL_FINGERUP, 777, 0.5f, 0.5f)}),  // never went down
      {{Kind::TouchBegan, 1, {500, 1000}},
       {Kind::TouchBegan, 2, {100, 200}},
       {Kind::TouchEnded, 1, {500, 1500}},
       {Kind::TouchBegan, 1, {200, 1600}},
       {Kind::TouchMoved, 2, {300, 600}}});
}

TEST_F(SdlInputTest, LeavingTheWindowCancelsTouchesAndGoesToTheBackgroundOnce) {
  feed({mouseButton(SDL_MOUSEBUTTONDOWN, 10, 150), finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f)});
  expectEvents(feed({window(SDL_WINDOWEVENT_FOCUS_LOST), window(SDL_WINDOWEVENT_MINIMIZED),
                     mouseButton(SDL_MOUSEBUTTONUP, 10, 150)}),
               {{Kind::TouchCancelled, 0, {100, 500}},
                {Kind::TouchCancelled, 1, {500, 1000}},
                {Kind::EnterBackground, 0, {}}});
  // Restored but not yet focused: still away.
  expectEvents(feed({window(SDL_WINDOWEVENT_RESTORED)}), {});
  expectEvents(feed({window(SDL_WINDOWEVENT_FOCUS_GAINED)}), {{Kind::EnterForeground, 0, {}}});
  expectEvents(feed({window(SDL_WINDOWEVENT_MINIMIZED), window(SDL_WINDOWEVENT_RESTORED)}),
               {{Kind::EnterBackground, 0, {}}, {Kind::EnterForeground, 0, {}}});
  // A window flickers through shown and hidden while it opens; the game stays where it is.
  expectEvents(feed({window(SDL_WINDOWEVENT_HIDDEN), window(SDL_WINDOWEVENT_SHOWN),
                     window(SDL_WINDOWEVENT_HIDDEN)}),
               {});
}

// In a browser page the page's visibility says where the game is: a canvas that loses focus
// to another part of the page keeps playing and keeps its touches.
TEST_F(SdlInputTest, WindowThatDoesNotDriveTheLifecycleKeepsPlayingOutOfFocus) {
  translator.setWindowDrivesLifecycle(false);
  feed({mouseButton(SDL_MOUSEBUTTONDOWN, 10, 150)});
  expectEvents(
      feed({window(SDL_WINDOWEVENT_FOCUS_LOST), window(SDL_WINDOWEVENT_MINIMIZED),
            mouseButton(SDL_MOUSEBUTTONUP, 30, 50), finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f)}),
      {{Kind::TouchEnded, 0, {300, 1500}}, {Kind::TouchBegan, 1, {500, 1000}}});
}

TEST_F(SdlInputTest, ClosingTheWindowQuitsOnce) {
  expectEvents(feed({window(SDL_WINDOWEVENT_CLOSE), quitEvent(), quitEvent()}),
               {{Kind::Quit, 0, {}}});
}

}  // namespace
}  // namespace backend_test
