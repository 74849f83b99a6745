// The frames of the web views (web_view_frame.cpp): one sandboxed frame a view, over the
// canvas where the view is drawn. A frame that no frame of the game placed is hidden.
mergeInto(LibraryManager.library, {
  $engineFrames: {
    // The library's objects are written out as source: a plain object, not a Map.
    byView: {},
    // Milliseconds without a placement after which a frame counts as no longer drawn.
    unplacedAfter: 100,
    mostOpaque: 0.999,
    watching: false,

    watch: function() {
      if (engineFrames.watching) return;
      engineFrames.watching = true;
      const check = () => {
        const now = performance.now();
        // A page held still on purpose (the screen tour, between its pictures) keeps them.
        const held = Module['holdWebViewFrames'];
        for (const frame of Object.values(engineFrames.byView)) {
          if (!held && now - frame.placedAt > engineFrames.unplacedAfter) {
            frame.element.style.display = 'none';
          }
        }
        requestAnimationFrame(check);
      };
      requestAnimationFrame(check);
    },

    // The address the window's link rule gives a link (engine_frame_link), '' for none.
    linkAddress: function(url, href) {
      const pageText = stringToNewUTF8(url);
      const hrefText = stringToNewUTF8(href);
      const answer = _engine_frame_link(pageText, hrefText);
      _free(pageText);
      _free(hrefText);
      const address = UTF8ToString(answer);
      _free(answer);
      return address;
    },

    // The page as the view shows it: links open in a new tab, as the desktop's view opens
    // them in the browser, to the addresses the desktop's view would open (a link it would
    // not open keeps its text and loses its address), and relative addresses are the page's
    // own. They are made whole here, since the game page's policy allows no <base>.
    document: function(html, url) {
      const page = new DOMParser().parseFromString(html, 'text/html');
      for (const old of page.querySelectorAll('base')) old.remove();
      const links = 'a[href], area[href]';
      for (const link of page.querySelectorAll(links)) {
        const address = engineFrames.linkAddress(url, link.getAttribute('href'));
        if (address) {
          link.setAttribute('href', address);
          link.setAttribute('target', '_blank');
          link.setAttribute('rel', 'noopener noreferrer');
        } else {
          link.removeAttribute('href');
        }
      }
      for (const attribute of ['href', 'src']) {
        for (const element of page.querySelectorAll('[' + attribute + ']')) {
          if (attribute === 'href' && element.matches(links)) continue;
          try {
            element.setAttribute(attribute, new URL(element.getAttribute(attribute), url).href);
          } catch (error) {
            element.removeAttribute(attribute);
          }
        }
      }
      return {html: '<!DOCTYPE html>' + page.documentElement.outerHTML, title: page.title};
    },
  },

  engine_frame_show__deps: ['$engineFrames', '$stringToNewUTF8', 'free'],
  engine_frame_show: function(view, html, length, url) {
    const page = engineFrames.document(UTF8ToString(html, length), UTF8ToString(url));
    let frame = engineFrames.byView[view];
    if (!frame) {
      const element = document.createElement('iframe');
      // No scripts; the page's own origin for its pictures and styles; new tabs for links.
      element.setAttribute('sandbox', 'allow-same-origin allow-popups allow-popups-to-escape-sandbox');
      element.setAttribute('referrerpolicy', 'no-referrer');
      element.className = 'engine-web-view';
      element.style.cssText =
          'position:fixed;border:0;margin:0;padding:0;background:#fff;display:none;z-index:1';
      document.body.appendChild(element);
      frame = {element: element, placedAt: -Infinity};
      engineFrames.byView[view] = frame;
      engineFrames.watch();
    }
    frame.element.dataset.url = UTF8ToString(url);
    frame.element.srcdoc = page.html;
    return stringToNewUTF8(page.title);
  },

  engine_frame_place__deps: ['$engineFrames'],
  engine_frame_place: function(view, left, top, right, bottom, aspect, opacity) {
    const frame = engineFrames.byView[view];
    if (!frame) return;
    // The design area as the canvas shows it: fitted whole and centred.
    const box = Module['canvas'].getBoundingClientRect();
    const width = Math.min(box.width, box.height * aspect);
    const height = width / aspect;
    const x = box.left + (box.width - width) / 2;
    const y = box.top + (box.height - height) / 2;
    const style = frame.element.style;
    style.left = (x + left * width) + 'px';
    style.top = (y + top * height) + 'px';
    style.width = ((right - left) * width) + 'px';
    style.height = ((bottom - top) * height) + 'px';
    // Never quite opaque: Chromium's compositor leaves out the part of the canvas an opaque
    // frame covers, and without a GPU it cuts that hole mirrored top to bottom (the canvas's
    // picture is stored upside down), which blanks a band of the game beside the frame.
    style.opacity = String(Math.min(opacity / 255, engineFrames.mostOpaque));
    style.display = opacity > 0 ? 'block' : 'none';
    frame.placedAt = performance.now();
  },

  engine_frame_close__deps: ['$engineFrames'],
  engine_frame_close: function(view) {
    const frame = engineFrames.byView[view];
    if (!frame) return;
    frame.element.remove();
    delete engineFrames.byView[view];
  },
});
