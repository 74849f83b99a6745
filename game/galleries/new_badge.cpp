/*
 * Makes the mark with its endless blink already started; the caller gives it a position and a
 * parent.
 */
#include "galleries/new_badge.h"

#include "engine/actions.h"

namespace new_badge {

std::unique_ptr<engine::Sprite> create() {
  auto badge = engine::Sprite::create(kPicture);
  badge->setName(kName);
  badge->runAction(engine::RepeatForever::create(engine::Blink::create(kBlinkSeconds, kBlinks)));
  return badge;
}

}  // namespace new_badge
