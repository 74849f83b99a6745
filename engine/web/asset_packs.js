// The packs of resource folders for asset_packs.cpp; engineAssets is the page's loader
// (asset_packs_start.js, run before the game).
mergeInto(LibraryManager.library, {
  engine_assets_fetch: function(name) {
    return engineAssets.fetchHolding(UTF8ToString(name)) ? 1 : 0;
  },
});
