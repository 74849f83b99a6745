// The packs of resource folders for asset_packs.cpp; fryerAssets is the page's loader
// (asset_packs_start.js, run before the game).
mergeInto(LibraryManager.library, {
  fryer_assets_fetch: function(name) {
    return fryerAssets.fetchHolding(UTF8ToString(name)) ? 1 : 0;
  },
});
