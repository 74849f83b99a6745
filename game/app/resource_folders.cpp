/*
 * Defines the fixed folder list; the included header's extern declaration gives this const array
 * the external linkage other files need.
 */
#include "app/resource_folders.h"

const std::array<const char*, 17> kResourceFolders = {
    "misc",         "S-100 Title",     "S-130 Wall",      "fonts",
    "sound",        "alert",           "minigame",        "set_up",
    "S-131 Wall A", "S-113 Setting-H", "S-111 Setting-N", "S-120 Staff",
    "S-160 Shop",   "S-140 Collect",   "S-141 Collect-D", "S-300 Main",
    "S-310 Item",
};
