// The browser's vibrator, tabs and clipboard, for the web device sink (web_device_sink.cpp).
mergeInto(LibraryManager.library, {
  engine_vibrate: function(milliseconds) {
    if (navigator.vibrate) navigator.vibrate(milliseconds);
  },

  // A new tab that cannot reach back into the game's page; the address was checked before.
  engine_open_tab: function(url) {
    try {
      window.open(UTF8ToString(url), '_blank', 'noopener,noreferrer');
      return 1;
    } catch (error) {
      return 0;
    }
  },

  // The clipboard answers later, if at all: taken means asked.
  engine_copy_text: function(text) {
    if (!navigator.clipboard || !navigator.clipboard.writeText) return 0;
    navigator.clipboard.writeText(UTF8ToString(text)).catch(() => {});
    return 1;
  },
});
