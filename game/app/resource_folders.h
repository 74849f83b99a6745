#pragma once

#include <array>

/// The folders, under the resource root, in which bare asset names are looked up, in the
/// order they are searched.
extern const std::array<const char*, 17> kResourceFolders;
