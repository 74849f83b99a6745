/*
 * Holds the items a menu selects and activates, shown as a picture or as a label. The base class
 * keeps the enabled and selected flags and calls refreshLook() when they change; the subclasses
 * turn the flags into an image or a colour. The item's size follows its picture or label.
 */
#include "engine/menu_item.h"

#include "engine/sprite.h"

namespace engine {

// --- MenuItem -------------------------------------------------------------------------------

MenuItem::MenuItem(Callback callback) : callback_(std::move(callback)) {
  setAnchorPoint({0.5f, 0.5f});
}

void MenuItem::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  // Cleared directly instead of through unselected(), so the look is refreshed once. A disabled
  // item is thus not left selected.
  if (!enabled_) selected_ = false;
  refreshLook();
}

void MenuItem::selected() {
  if (!enabled_ || selected_) return;
  selected_ = true;
  refreshLook();
}

void MenuItem::unselected() {
  if (!selected_) return;
  selected_ = false;
  refreshLook();
}

void MenuItem::activate() {
  if (!enabled_ || !callback_) return;
  // Copied: the callback may replace itself or remove the item.
  Callback callback = callback_;
  callback();
}

// --- MenuItemImage --------------------------------------------------------------------------

MenuItemImage::MenuItemImage(const std::string& normal, const std::string& selected,
                             const std::string& disabled, Callback callback)
    : MenuItem(std::move(callback)), normal_(normal), selected_(selected), disabled_(disabled) {
  auto picture = Sprite::create(normal);
  picture->setAnchorPoint({0, 0});
  // The item owns the sprite as its child; picture_ only points to it.
  picture_ = &add(std::move(picture));
  setContentSize(picture_->contentSize());
}

std::string MenuItemImage::textureName() const { return picture_->textureName(); }

void MenuItemImage::setImages(const std::string& normal, const std::string& selected) {
  normal_ = normal;
  selected_ = selected;
  refreshLook();
}

// Starts from the normal image and lets the disabled, then the selected one take its place. An
// empty name is passed over, so an item without a disabled image keeps its normal one.
void MenuItemImage::refreshLook() {
  const std::string* name = &normal_;
  if (!isEnabled() && !disabled_.empty()) name = &disabled_;
  if (isSelected() && !selected_.empty()) name = &selected_;
  // Skips loading and resizing when the right picture is already shown.
  if (*name == picture_->textureName()) return;
  picture_->setTexture(*name);
  setContentSize(picture_->contentSize());
}

// --- MenuItemLabel --------------------------------------------------------------------------

MenuItemLabel::MenuItemLabel(std::unique_ptr<Label> label, Callback callback)
    : MenuItem(std::move(callback)), enabledColor_(label->color()) {
  label->setAnchorPoint({0, 0});
  label->setPosition({0, 0});
  // Ownership moves to the item here, so the label's colour had to be read earlier, in the
  // initialiser list.
  label_ = &add(std::move(label));
  setContentSize(label_->contentSize());
}

void MenuItemLabel::setDisabledColor(Color3B color) {
  disabledColor_ = color;
  // Shows the new colour at once if the item is already disabled.
  refreshLook();
}

void MenuItemLabel::refreshLook() {
  label_->setColor(isEnabled() ? enabledColor_ : disabledColor_);
  setContentSize(label_->contentSize());
}

}  // namespace engine
