/*
 * Turns one touch at a time into selecting and activating menu items. The touch must begin on an
 * enabled item; sliding moves the selection to whichever item lies under it, and lifting activates
 * that one.
 */
#include "engine/menu.h"

#include "engine/director.h"
#include "widget_touches.h"

namespace engine {

Menu::Menu() {
  listener_ = claimWidgetTouches(*this, &Menu::touchBegan, &Menu::touchMoved, &Menu::touchEnded,
                                 &Menu::touchCancelled);
}

Menu::~Menu() { Director::instance().touchDispatcher().remove(listener_); }

void Menu::setEnabled(bool enabled) {
  enabled_ = enabled;
  // A touch under way ends without activating anything.
  if (!enabled_) touchCancelled();
}

MenuItem* Menu::itemAt(Vec2 point) const {
  const std::vector<Node*> items = children();
  // Goes from the last child to the first, so the later one wins where items overlap.
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    auto* item = dynamic_cast<MenuItem*>(*it);
    if (item != nullptr && item->isVisible() && item->isEnabled() && item->hitTest(point)) {
      return item;
    }
  }
  return nullptr;
}

bool Menu::touchBegan(const Touch& touch) {
  if (!enabled_ || tracking_) return false;
  MenuItem* item = itemAt(touch.location);
  if (item == nullptr) return false;
  tracking_ = true;
  // Held as a handle and checked for null at each use, since the item may go away during the
  // touch.
  tracked_ = item->handle();
  item->selected();
  return true;
}

void Menu::touchMoved(const Touch& touch) {
  if (!tracking_) return;
  MenuItem* item = itemAt(touch.location);
  auto* current = tracked_.as<MenuItem>();
  if (item == current) return;
  if (current != nullptr) current->unselected();
  tracked_ = item != nullptr ? item->handle() : NodeHandle{};
  if (item != nullptr) item->selected();
}

void Menu::touchEnded(const Touch& touch) {
  if (!tracking_) return;
  // The place where the touch is lifted counts, even if no move to it was reported.
  touchMoved(touch);
  tracking_ = false;
  auto* item = tracked_.as<MenuItem>();
  tracked_ = {};
  if (item == nullptr || item->parent() != this) return;
  item->unselected();
  // Comes last, after the tracking state is reset: the callback may change this menu, and no
  // member is used after it.
  item->activate();
}

void Menu::touchCancelled() {
  tracking_ = false;
  if (auto* item = tracked_.as<MenuItem>()) item->unselected();
  tracked_ = {};
}

}  // namespace engine
