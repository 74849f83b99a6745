#pragma once

namespace engine {

/// The browser build's resource folders come as packs: those of the first screens with the
/// page (its script fills the resource root before `main`), every other one fetched the first
/// time a file of it is looked up. Call once at start, before the first lookup.
void fetchAssetPacksWhenNeeded();

}  // namespace engine
