/*
 * Composes a page as one plain node: the group's picture at the bottom, then the "new" mark, then
 * a frame and a lock for each member not made. The page keeps no link to the states, so it has to
 * be created again to show a change.
 */
#include "galleries/collection_page.h"

#include "engine/sprite.h"
#include "galleries/new_badge.h"

#include <array>
#include <cstdio>

namespace collection_page {
namespace {

/// Where a member not made yet shows its empty frame, and which lock covers its description.
struct MemberCover {
  engine::Vec2 frame;
  const char* lock;
  engine::Vec2 lockPosition;
};

// clang-format off
constexpr std::array<MemberCover, CollectionArrays::kMembers> kMemberCovers = {{
    {{ 86, 502}, "lock_01.png",   {320, 316}},
    {{242, 502}, "lock_02_a.png", {320, 238}},
    {{398, 502}, "lock_02_b.png", {320, 150}},
    {{554, 502}, "lock_03.png",   {320,  48}},
}};
// clang-format on

constexpr engine::Vec2 kBadgePosition{52, 684};

// Group 0 is "pr_01.png": file numbers run one ahead of the group.
std::string pagePicture(int group) {
  char name[32];
  std::snprintf(name, sizeof name, "pr_%02d.png", group + 1);
  return name;
}

}  // namespace

std::unique_ptr<engine::Node> create(int group, const CollectionArrays::Group& states) {
  auto page = engine::Node::create();
  page->setContentSize({kWidth, kHeight});
  auto& picture = page->add(engine::Sprite::create(pagePicture(group)));
  // Anchored at its lower-left corner, the picture shares its origin with the page, so the cover
  // positions can be read as points on the picture.
  picture.setAnchorPoint({0, 0});
  picture.setPosition(0, 0);
  if (CollectionArrays::anyNew(states)) {
    auto& badge = page->add(new_badge::create());
    badge.setPosition(kBadgePosition);
  }
  // The table is in member order: states[3] not made puts a frame at (554, 502) and lock_03.png at
  // (320, 48).
  for (std::size_t k = 0; k < kMemberCovers.size(); ++k) {
    if (states[k] != CollectionArrays::kNotMade) continue;
    page->add(engine::Sprite::create(kEmptyFrame)).setPosition(kMemberCovers[k].frame);
    page->add(engine::Sprite::create(kMemberCovers[k].lock))
        .setPosition(kMemberCovers[k].lockPosition);
  }
  return page;
}

}  // namespace collection_page
