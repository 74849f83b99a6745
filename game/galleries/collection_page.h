#pragma once

#include "engine/node.h"
#include "galleries/collection_arrays.h"

#include <memory>

/// One page of the collection detail view: the group's picture with its four members and
/// their descriptions, an empty frame over each member not made yet and a lock over its
/// description, and the blinking "new" mark while a member is new.
namespace collection_page {

inline constexpr float kWidth = 640;
inline constexpr float kHeight = 726;
inline constexpr const char* kEmptyFrame = "p_unz_flame.png";

std::unique_ptr<engine::Node> create(int group, const CollectionArrays::Group& states);

}  // namespace collection_page
