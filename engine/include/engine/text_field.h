#pragma once

#include "engine/label.h"
#include "engine/node.h"

#include <functional>
#include <string>

namespace engine {

/// A one-line field the player types into: its text in a label (or a grey hint while empty),
/// at most `maxCharacters` characters, only those `accepts` lets through. `beginTyping` takes
/// the keyboard (TextEntry) until `endTyping`, return, or the field goes. Anchor at the
/// centre of `size`.
class TextField : public Node {
 public:
  TextField(Size size, const std::string& fontFile, float fontSize, size_t maxCharacters);
  ~TextField() override;
  std::string className() const override { return "TextField"; }

  const std::string& text() const { return text_; }
  void setText(const std::string& text);
  void setHint(const std::string& hint);
  /// Which characters (one UTF-8 character each) the field takes; default: every printable.
  void setFilter(std::function<bool(std::string_view character)> accepts);
  /// Runs after every change of the text.
  void setOnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }
  /// Runs when return is pressed while typing.
  void setOnEnter(std::function<void()> onEnter) { onEnter_ = std::move(onEnter); }

  void beginTyping();
  void endTyping();
  bool typing() const { return typing_; }
  Label& label() { return *label_; }

 private:
  void type(std::string_view typed);
  void erase();
  void show();

  std::string text_;
  std::string hint_;
  size_t maxCharacters_;
  std::function<bool(std::string_view)> accepts_;
  std::function<void()> onChange_;
  std::function<void()> onEnter_;
  Label* label_ = nullptr;
  bool typing_ = false;
};

}  // namespace engine
