// The browser's HTML parser for engine::readHtmlText (html_text_browser.cpp).
mergeInto(LibraryManager.library, {
  fryer_read_page_text__deps: ['malloc'],
  fryer_read_page_text: function(html, length) {
    const doc = new DOMParser().parseFromString(UTF8ToString(html, length), 'text/html');
    const field = (text) => text.split('\x1f').join(' ').split('\x1e').join(' ') + '\x1f';
    const collapse = (text) => text.replace(/\s+/g, ' ').trim();
    const blocks = 'h1,h2,h3,h4,h5,h6,p,li,pre';
    let out = field(collapse(doc.title || ''));
    for (const element of doc.querySelectorAll(blocks)) {
      if (element.parentElement && element.parentElement.closest(blocks)) continue;
      const tag = element.tagName.toLowerCase();
      let kind = 'p', level = 0, text = collapse(element.textContent);
      if (tag === 'pre') {
        kind = 'r';
        text = element.textContent;
      } else if (tag[0] === 'h') {
        kind = 'h';
        level = Number(tag[1]);
      } else if (tag === 'li') {
        kind = 'l';
        const list = element.parentElement;
        const ordered = list && list.tagName.toLowerCase() === 'ol';
        text = (ordered ? (Array.from(list.children).indexOf(element) + 1) + '. ' : '・') + text;
      }
      if (text.length === 0) continue;
      out += field(kind) + field(String(level)) + field(text);
      for (const link of element.querySelectorAll('a[href]')) {
        out += field(collapse(link.textContent)) + field(link.getAttribute('href'));
      }
      out += '\x1e';
    }
    const size = lengthBytesUTF8(out) + 1;
    const copy = _malloc(size);
    stringToUTF8(out, copy, size);
    return copy;
  },
});
