// The browser's answers to the web host (network state, downloads, notifications).
mergeInto(LibraryManager.library, {
  fryer_browser_online: function() {
    return navigator.onLine ? 1 : 0;
  },

  fryer_download: function(fileName, bytes, length) {
    const blob = new Blob([HEAPU8.slice(bytes, bytes + length)], {type: 'image/png'});
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = UTF8ToString(fileName);
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  },

  // One pending notification at a time; each moment is shown once, by whichever comes first:
  // the page's timer (frames stop in a hidden tab) or the game's own check.
  $fryerNotices: {timer: null, shownFor: null},
  $fryerShowNotice__deps: ['$fryerNotices'],
  $fryerShowNotice: function(body, when) {
    if (fryerNotices.shownFor === when) return;
    fryerNotices.shownFor = when;
    if (typeof Notification !== 'undefined' && Notification.permission === 'granted') {
      new Notification('フライドル', {body: body});
    }
  },

  fryer_notify__deps: ['$fryerShowNotice'],
  fryer_notify: function(text, when) {
    fryerShowNotice(UTF8ToString(text), when);
  },

  fryer_expect_notification__deps: ['$fryerNotices', '$fryerShowNotice'],
  fryer_expect_notification: function(text, when, delaySeconds) {
    clearTimeout(fryerNotices.timer);
    fryerNotices.timer = null;
    if (when < 0) return;
    if (typeof Notification !== 'undefined' && Notification.permission === 'default') {
      Notification.requestPermission().catch(() => {});
    }
    const body = UTF8ToString(text);
    fryerNotices.timer = setTimeout(() => fryerShowNotice(body, when), Math.max(0, delaySeconds) * 1000);
  },
});
