// The page's start, before the game's main: one tab per save (Web Locks), then the save folder
// filled from IndexedDB, then the game.
Module['canvas'] = document.getElementById('canvas');
// Here rather than as an attribute of the canvas: the page's policy runs no inline script.
Module['canvas'].addEventListener('contextmenu', (event) => event.preventDefault());

const kSaveFolder = '/save';
const kSaveLock = 'fryer-save';
const kOpenElsewhere = 'このゲームは別のタブで開いています。\nそちらのタブで遊んでください。';

function showOpenElsewhere() {
  const notice = document.getElementById('notice');
  notice.innerText = kOpenElsewhere;
  notice.style.display = 'flex';
  Module['canvas'].style.display = 'none';
}

// Holds the save's lock for as long as the page lives; a second tab never gets it and the
// game does not start there, so one save has one writer.
function holdTheSave(then) {
  if (!navigator.locks) {
    then();
    return;
  }
  navigator.locks.request(kSaveLock, {ifAvailable: true}, (lock) => {
    if (!lock) {
      showOpenElsewhere();
      return undefined;
    }
    then();
    return new Promise(() => {});
  });
}

Module['preRun'] = [].concat(Module['preRun'] || [], () => {
  addRunDependency('fryer-save');
  FS.mkdir(kSaveFolder);
  FS.mount(IDBFS, {}, kSaveFolder);
  holdTheSave(() => {
    FS.syncfs(true, (error) => {
      if (error) err('fryer: the save could not be read from IndexedDB: ' + error);
      removeRunDependency('fryer-save');
    });
  });
});
