// The phone's keyboard for engine::WebPage (page_keyboard.cpp): a canvas takes no typing, so a
// text input of the page lies over the field being typed into while text entry is on. What
// the player types there reaches the game as typed characters, erasures and return.
mergeInto(LibraryManager.library, {
  $engineKeyboard: {input: null, before: ''},

  engine_keyboard_show__deps: ['$engineKeyboard', 'malloc', 'free'],
  engine_keyboard_show: function(on, left, top, width, height) {
    let input = engineKeyboard.input;
    if (!input) {
      input = document.createElement('input');
      input.type = 'text';
      input.autocomplete = 'off';
      input.autocapitalize = 'off';
      input.spellcheck = false;
      input.setAttribute('aria-label', 'text');
      // Seen only as the game's own field below it: no text, no caret, no frame of its own.
      input.style.cssText = 'position:fixed;opacity:0;border:0;padding:0;margin:0;' +
                            'background:transparent;color:transparent;caret-color:transparent;';
      input.addEventListener('input', () => {
        const now = input.value;
        const before = engineKeyboard.before;
        let same = 0;
        while (same < now.length && same < before.length && now[same] === before[same]) ++same;
        for (let i = [...before.slice(same)].length; i > 0; --i) _engine_keyboard_erased();
        const typed = now.slice(same);
        if (typed.length > 0) {
          const size = lengthBytesUTF8(typed) + 1;
          const text = _malloc(size);
          stringToUTF8(typed, text, size);
          _engine_keyboard_typed(text);
          _free(text);
        }
        engineKeyboard.before = now;
      });
      input.addEventListener('keydown', (event) => {
        if (event.key === 'Enter') _engine_keyboard_entered();
        event.stopPropagation();
      });
      input.addEventListener('keyup', (event) => event.stopPropagation());
      input.addEventListener('keypress', (event) => event.stopPropagation());
      document.body.appendChild(input);
      engineKeyboard.input = input;
    }
    if (!on) {
      input.blur();
      input.style.display = 'none';
      return;
    }
    const canvas = document.querySelector('canvas');
    const box = canvas ? canvas.getBoundingClientRect() : {left: 0, top: 0, width: 640, height: 1136};
    // The design area fills the canvas uniformly, centred.
    const scale = Math.min(box.width / 640, box.height / 1136);
    const originX = box.left + (box.width - 640 * scale) / 2;
    const originY = box.top + (box.height - 1136 * scale) / 2;
    input.style.display = 'block';
    input.style.left = (originX + left * scale) + 'px';
    input.style.top = (originY + (1136 - top) * scale) + 'px';
    input.style.width = (width * scale) + 'px';
    input.style.height = (height * scale) + 'px';
    input.style.fontSize = Math.max(16, height * scale * 0.5) + 'px';
    input.value = '';
    engineKeyboard.before = '';
    input.focus({preventScroll: true});
  },
});
