/*
 * Brings the scene's nodes in line with the panels that are wanted. Showing and hiding only set
 * flags; nodes are built or removed when `keepOnScreen` compares each flag with its node and the
 * running scene. After a scene change the old node is dropped and a new one is built in the new
 * scene.
 */
#include "placeholder_panels.h"

#include "engine/director.h"
#include "engine/label.h"
#include "engine/layer_color.h"
#include "placeholder_panel_looks.h"

namespace desktop_host {
namespace {

/// Above anything a screen puts up.
constexpr int kPanelZOrder = 1 << 20;
constexpr const char* kFont = "Gen Jyuu Gothic P.ttf";

engine::NodeHandle addPanel(engine::Scene& scene, const PanelLook& look) {
  auto panel = engine::LayerColor::create(look.fill, look.area.size);
  panel->setPosition(look.area.origin);
  auto caption = engine::Label::createWithTTF(look.caption, kFont, look.captionSize);
  // Half the panel's own size: (320, 11) for the 640 by 22 banner.
  caption->setPosition(look.area.size.width / 2, look.area.size.height / 2);
  panel->addChild(std::move(caption));
  return scene.addChild(std::move(panel), kPanelZOrder, look.nodeName).handle();
}

}  // namespace

void PlaceholderPanels::keepOnScreen() {
  engine::Scene* scene = engine::Director::instance().runningScene();
  for (std::size_t i = 0; i < kPanels; ++i) {
    engine::Node* node = nodes_[i].get();
    const bool inPlace = node != nullptr && node->scene() == scene;
    // Removal comes first, so a wanted panel left in another scene is rebuilt below in the same
    // call.
    if (node != nullptr && (!wanted_[i] || !inPlace)) {
      node->removeFromParent();
      nodes_[i] = {};
    }
    // With no running scene the flag stays set and a later call builds the panel. The index serves
    // both arrays, so `kPanelLooks` must keep the order of `Panel`.
    if (wanted_[i] && !inPlace && scene != nullptr) nodes_[i] = addPanel(*scene, kPanelLooks[i]);
  }
}

}  // namespace desktop_host
