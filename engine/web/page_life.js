// The page's visibility and its going away, for engine::WebPage (web_page.cpp).
mergeInto(LibraryManager.library, {
  engine_page_watch: function() {
    document.addEventListener('visibilitychange', () => {
      _engine_page_visibility(document.visibilityState === 'hidden' ? 1 : 0);
    });
    window.addEventListener('pagehide', () => _engine_page_leaving());
  },

  engine_page_hidden: function() {
    return document.visibilityState === 'hidden' ? 1 : 0;
  },

  engine_page_origin__deps: ['malloc'],
  engine_page_origin: function() {
    const origin = location.protocol.startsWith('http') ? location.origin : '';
    const size = lengthBytesUTF8(origin) + 1;
    const text = _malloc(size);
    stringToUTF8(origin, text, size);
    return text;
  },
});
