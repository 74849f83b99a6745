/*
 * Edits UTF-8 text by whole characters and shows it in a label. beginTyping() registers callbacks
 * with the shared text entry, which bring typed, erased and entered events back to the field. A
 * change made by typing or erasing is drawn through show() and then reported. The callbacks hold a
 * handle and look the field up, so they do nothing once it is gone.
 */
#include "engine/text_field.h"

#include "engine/text_entry.h"

namespace engine {

namespace {

constexpr Color3B kTextColour{60, 40, 30};
constexpr Color3B kHintColour{160, 150, 140};

// In UTF-8 the bytes after a character's first have the form 10xxxxxx.
bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xc0) == 0x80; }

size_t characterCount(std::string_view text) {
  size_t count = 0;
  for (const char c : text) count += isContinuationByte(c) ? 0 : 1;
  return count;
}

// Judged by the first byte: control codes and delete are refused, and multibyte characters pass
// since theirs is above 0x7f. The character must not be empty.
bool isPrintable(std::string_view character) {
  const auto first = static_cast<unsigned char>(character.front());
  return first >= 0x20 && first != 0x7f;
}

}  // namespace

TextField::TextField(Size size, const std::string& fontFile, float fontSize, size_t maxCharacters)
    : maxCharacters_(maxCharacters), accepts_(isPrintable) {
  setContentSize(size);
  setAnchorPoint({0.5f, 0.5f});
  label_ = &add(Label::createWithTTF("", fontFile, fontSize));
  label_->setPosition(size.width / 2, size.height / 2);
  show();
}

TextField::~TextField() { endTyping(); }

void TextField::setText(const std::string& text) {
  text_.clear();
  // Goes through the filter and the limit like typed text, and so may call onChange_.
  type(text);
  // Needed when type() takes nothing and returns before drawing.
  show();
}

void TextField::setHint(const std::string& hint) {
  hint_ = hint;
  show();
}

void TextField::setFilter(std::function<bool(std::string_view)> accepts) {
  accepts_ = std::move(accepts);
}

void TextField::beginTyping() {
  const Vec2 bottomLeft = convertToWorldSpace({0, 0});
  TextEntry::instance().start({[handle = this->handle()](std::string_view typed) {
                                 if (auto* field = handle.as<TextField>()) field->type(typed);
                               },
                               [handle = this->handle()] {
                                 if (auto* field = handle.as<TextField>()) field->erase();
                               },
                               [handle = this->handle()] {
                                 auto* field = handle.as<TextField>();
                                 if (!field) return;
                                 // Typing ends first, so onEnter_ may start it again.
                                 field->endTyping();
                                 if (field->onEnter_) field->onEnter_();
                               },
                               // Another field took the keyboard: this one's caret goes.
                               [handle = this->handle()] {
                                 auto* field = handle.as<TextField>();
                                 if (!field || !field->typing_) return;
                                 field->typing_ = false;
                                 field->show();
                               }},
                              {bottomLeft, contentSize()});
  // Set after start(), which calls left on the previous receiver: if that is this same field, left
  // has just cleared the flag.
  typing_ = true;
  show();
}

void TextField::endTyping() {
  // A field that is not typing must not stop an entry that another field holds.
  if (!typing_) return;
  // Cleared before stop(), so the left callback finds nothing to do.
  typing_ = false;
  TextEntry::instance().stop();
  show();
}

// Typed text arrives in pieces of one or more characters; each is taken while there is room.
void TextField::type(std::string_view typed) {
  const size_t before = text_.size();
  for (size_t at = 0; at < typed.size();) {
    size_t end = at + 1;
    while (end < typed.size() && isContinuationByte(typed[end])) ++end;
    const std::string_view character = typed.substr(at, end - at);
    if (characterCount(text_) < maxCharacters_ && accepts_(character)) text_ += character;
    at = end;
  }
  if (text_.size() == before) return;
  show();
  if (onChange_) onChange_();
}

void TextField::erase() {
  if (text_.empty()) return;
  // Walks back to the first byte of the last character: in "aé" (61 C3 A9) from index 2 to 1,
  // leaving "a".
  size_t end = text_.size() - 1;
  while (end > 0 && isContinuationByte(text_[end])) --end;
  text_.erase(end);
  show();
  if (onChange_) onChange_();
}

void TextField::show() {
  const bool empty = text_.empty();
  // The caret goes into the label only and never into text_; an empty field being typed in shows
  // just the caret, not the hint.
  label_->setString(empty && !typing_ ? hint_ : text_ + (typing_ ? "|" : ""));
  label_->setColor(empty && !typing_ ? kHintColour : kTextColour);
}

}  // namespace engine
