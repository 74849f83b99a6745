/*
 * Routes text input events to one receiver at a time. start() swaps in the new receiver and tells
 * the old one that it has lost the entry, deliver() forwards events while an entry is active, and
 * stop() ends it.
 */
#include "engine/text_entry.h"

#include "engine/director.h"

#include <utility>

namespace engine {

namespace {

void tellBackend(bool on, Rect area) {
  // Without a backend the entry still changes hands; only the notice is skipped.
  if (Backend* backend = Director::instance().backend()) backend->setTextEntry(on, area);
}

}  // namespace

TextEntry& TextEntry::instance() {
  static TextEntry entry;
  return entry;
}

void TextEntry::start(Receiver receiver, Rect fieldArea) {
  const Receiver previous = std::exchange(receiver_, std::move(receiver));
  if (active_ && previous.left) previous.left();
  active_ = true;
  tellBackend(true, fieldArea);
}

void TextEntry::stop() {
  if (!active_) return;
  // Cleared first, so a left callback that calls stop() again returns at once.
  active_ = false;
  const Receiver previous = std::exchange(receiver_, {});
  tellBackend(false, {});
  if (previous.left) previous.left();
}

void TextEntry::deliver(const InputEvent& event) {
  if (!active_) return;
  // A receiver may stop the entry from its own callback: it runs on a copy.
  const Receiver receiver = receiver_;
  switch (event.kind) {
    case InputEvent::Kind::TextTyped:
      if (receiver.typed) receiver.typed(event.text);
      break;
    case InputEvent::Kind::TextErased:
      if (receiver.erased) receiver.erased();
      break;
    case InputEvent::Kind::TextEntered:
      if (receiver.entered) receiver.entered();
      break;
    default:
      break;
  }
}

}  // namespace engine
