/*
 * Gives a new layer the director's design size as its content size.
 */
#include "engine/layer.h"

#include "engine/director.h"

namespace engine {

Layer::Layer() { setContentSize(Director::instance().designSize()); }

}  // namespace engine
