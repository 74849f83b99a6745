#pragma once

#include "engine/renderer.h"

#include <memory>
#include <string>

namespace engine {

/// The picture for a bare asset name, through the search paths and the running renderer.
/// A name that resolves nowhere still goes to the renderer, whose placeholder shows it.
/// Null without a renderer (tests that draw nothing) or for an empty name.
std::shared_ptr<Texture> loadPicture(const std::string& bareFileName);

}  // namespace engine
