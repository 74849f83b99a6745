/*
 * Drives text fields through queued input events and checks the text they hold, the label they
 * show and whether the keyboard is up. The shared TextEntry decides which field receives typing,
 * so the tests also follow the keyboard as it moves between fields or a field is removed.
 */
#include "engine/text_field.h"

#include "engine/text_entry.h"
#include "widget_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Kind = engine::InputEvent::Kind;

class TextFieldTest : public engine_test::WidgetFixture {
 protected:
  TextFieldTest() {
    // The scene owns the field; this pointer is dangling once a test has removed it. The last
    // argument is the limit of 5 characters.
    field =
        &scene().add(std::make_unique<engine::TextField>(engine::Size{200, 40}, "font.ttf", 20, 5));
    field->setPosition(320, 600);
    field->setHint("hint");
  }
  // TextEntry outlives the test, so typing left active would carry over into the next one.
  ~TextFieldTest() override { engine::TextEntry::instance().stop(); }

  void type(const std::string& text) {
    engine::InputEvent event;
    event.kind = Kind::TextTyped;
    event.text = text;
    director.backend.queued.push_back(event);
    frames();
  }
  void key(Kind kind) {
    director.backend.push(kind);
    frames();
  }

  engine::TextField* field = nullptr;
};

TEST_F(TextFieldTest, TypingFillsTheFieldUpToItsLengthInCharactersNotBytes) {
  type("ab");
  EXPECT_EQ(field->text(), "") << "nothing is typed before the field takes the keyboard";
  field->beginTyping();
  EXPECT_TRUE(director.backend.keyboardShown);
  // The position is the field's centre: 320 - 200 / 2 = 220 and 600 - 40 / 2 = 580.
  EXPECT_EQ(director.backend.keyboardArea.origin, (engine::Vec2{220, 580}));
  type("aパ");
  type("スワードは長い");
  // Five characters but 13 bytes; the second event is cut partway through.
  EXPECT_EQ(field->text(), "aパスワー");
  key(Kind::TextErased);
  key(Kind::TextErased);
  EXPECT_EQ(field->text(), "aパス");
  // The caret belongs to the label and never enters text().
  EXPECT_EQ(field->label().string(), "aパス|");
}

TEST_F(TextFieldTest, AFilterKeepsOutWhatTheFieldDoesNotTake) {
  // The filter sees one character at a time, and multi-byte ones arrive whole, hence the size
  // check.
  field->setFilter([](std::string_view c) { return c.size() == 1 && c[0] >= '0' && c[0] <= '9'; });
  field->beginTyping();
  type("1a2\n3");
  EXPECT_EQ(field->text(), "123");
}

TEST_F(TextFieldTest, ReturnEndsTypingAndTheKeyboardGoesWithTheField) {
  int entered = 0;
  field->setOnEnter([&] { ++entered; });
  field->beginTyping();
  key(Kind::TextEntered);
  EXPECT_EQ(entered, 1);
  EXPECT_FALSE(field->typing());
  EXPECT_FALSE(director.backend.keyboardShown);
  // With no text and no typing, the hint comes back in place of the caret.
  EXPECT_EQ(field->label().string(), "hint");

  field->beginTyping();
  field->removeFromParent();
  frames();
  EXPECT_FALSE(engine::TextEntry::instance().active());
  EXPECT_FALSE(director.backend.keyboardShown);
  type("x");
}

TEST_F(TextFieldTest, TheKeyboardGoesToTheFieldTappedLastAndOnlyItShowsTheCaret) {
  auto& other =
      scene().add(std::make_unique<engine::TextField>(engine::Size{200, 40}, "font.ttf", 20, 5));
  field->beginTyping();
  type("ab");
  // Taking the keyboard needs no stop() on the first field, which must drop its caret by itself.
  other.beginTyping();
  type("cd");
  EXPECT_EQ(field->label().string(), "ab") << "the field left behind keeps no caret";
  EXPECT_FALSE(field->typing());
  EXPECT_EQ(other.label().string(), "cd|");

  // The field left behind going away leaves the keyboard with the other one.
  field->removeFromParent();
  frames();
  type("e");
  EXPECT_EQ(other.text(), "cde");

  // Stopped from outside (a panel moving on), the field shows it no longer takes text.
  engine::TextEntry::instance().stop();
  EXPECT_EQ(other.label().string(), "cde");
}

}  // namespace
