/*
 * Gives each new scene the director's design size.
 */
#include "engine/scene.h"

#include "engine/director.h"

namespace engine {

Scene::Scene() { setContentSize(Director::instance().designSize()); }

}  // namespace engine
