// The page's visibility and its going away, for engine::WebPage (web_page.cpp).
mergeInto(LibraryManager.library, {
  fryer_page_watch: function() {
    document.addEventListener('visibilitychange', () => {
      _fryer_page_visibility(document.visibilityState === 'hidden' ? 1 : 0);
    });
    window.addEventListener('pagehide', () => _fryer_page_leaving());
  },

  fryer_page_hidden: function() {
    return document.visibilityState === 'hidden' ? 1 : 0;
  },

  fryer_page_origin__deps: ['malloc'],
  fryer_page_origin: function() {
    const origin = location.protocol.startsWith('http') ? location.origin : '';
    const size = lengthBytesUTF8(origin) + 1;
    const text = _malloc(size);
    stringToUTF8(origin, text, size);
    return text;
  },
});
