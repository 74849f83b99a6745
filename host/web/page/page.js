// The page's start, before the game's main: one tab per save (Web Locks), then the save folder
// filled from IndexedDB, then the game. The service worker that keeps the build for starts
// without the network is registered once the game runs.
Module['canvas'] = document.getElementById('canvas');
// Here rather than as an attribute of the canvas: the page's policy runs no inline script.
Module['canvas'].addEventListener('contextmenu', (event) => event.preventDefault());

const kSaveFolder = '/save';
const kSaveLock = 'fryer-save';
const kOpenElsewhere =
    'このゲームは別のタブで開いています。\nそちらのタブを閉じると、ここで始まります。';

function showOpenElsewhere(shown) {
  const notice = document.getElementById('notice');
  notice.innerText = kOpenElsewhere;
  notice.style.display = shown ? 'flex' : 'none';
  Module['canvas'].style.display = shown ? 'none' : '';
}

// Holds the save's lock for as long as the page lives, so one save has one writer. A second
// tab says so and waits; when the first one closes, it starts by itself.
function holdTheSave(then) {
  if (!navigator.locks) {
    then();
    return;
  }
  const hold = (lock) => {
    if (!lock) return null;
    showOpenElsewhere(false);
    then();
    return new Promise(() => {});
  };
  navigator.locks.request(kSaveLock, {ifAvailable: true}, (lock) => {
    if (lock) return hold(lock);
    out('fryer: the game is open in another tab; waiting for it to close');
    showOpenElsewhere(true);
    navigator.locks.request(kSaveLock, hold);
    return null;
  });
}

function keepTheBuild() {
  if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
  navigator.serviceWorker.register('sw.js').then((registration) => {
    out('fryer: the build is kept for starts without the network');
    // The browser looks for a new build on its own schedule; a start that plays asks as well,
    // so a new build is not left to that schedule alone.
    registration.update().catch(() => {});
  }, (error) => err('fryer: the build cannot be kept for starts without the network: ' + error));
}

Module['preRun'] = [].concat(Module['preRun'] || [], () => {
  addRunDependency('fryer-save');
  holdTheSave(() => engineStorage.mount(kSaveFolder, () => removeRunDependency('fryer-save')));
});
Module['postRun'] = [].concat(Module['postRun'] || [], keepTheBuild);
