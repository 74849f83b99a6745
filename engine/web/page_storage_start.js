// The page's folders kept on the browser's IndexedDB, for engine::BrowserStorage
// (page_storage.js). A folder is read whole before the game starts; its changed files are
// written back in one transaction started at once, so that a write asked for as the tab
// closes is on its way before the page is gone. A write that does not arrive (the database
// closed, cleared or full) is reported, the files stay in memory, and the database is opened
// again and given every file until one arrives. The layout is emscripten's IDBFS one (a
// database named after the folder, store "FILE_DATA" of {timestamp, mode, contents} by path),
// so the saves of earlier builds are read as they are.
const engineStorage = (() => {
  const kStore = 'FILE_DATA';
  const kVersion = 21;
  const kRetryMilliseconds = 2000;
  const folders = [];

  const describe = (error) =>
      (error && (error.name || error.message) ? `${error.name || 'Error'}: ${error.message || ''}` :
                                                String(error));
  const isQuota = (error) => Boolean(error && error.name === 'QuotaExceededError');

  function openDatabase(name) {
    return new Promise((resolve, reject) => {
      let request;
      try {
        request = indexedDB.open(name, kVersion);
      } catch (error) {
        reject(error);
        return;
      }
      request.onupgradeneeded = () => {
        const db = request.result;
        const store = db.objectStoreNames.contains(kStore) ?
            request.transaction.objectStore(kStore) :
            db.createObjectStore(kStore);
        if (!store.indexNames.contains('timestamp')) {
          store.createIndex('timestamp', 'timestamp', {unique: false});
        }
      };
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    });
  }

  // Every file and folder below the folder, with its time of change in milliseconds.
  function localEntries(root) {
    const entries = {};
    const check = [root];
    while (check.length) {
      const dir = check.pop();
      for (const name of FS.readdir(dir)) {
        if (name === '.' || name === '..') continue;
        const path = dir + '/' + name;
        const stat = FS.stat(path);
        if (FS.isDir(stat.mode)) check.push(path);
        entries[path] = {time: stat.mtime.getTime(), mode: stat.mode};
      }
    }
    return entries;
  }

  function storedEntry(path, local) {
    const entry = {timestamp: new Date(local.time), mode: local.mode};
    if (FS.isFile(local.mode)) entry.contents = FS.readFile(path);
    return entry;
  }

  function readAll(db) {
    return new Promise((resolve, reject) => {
      const transaction = db.transaction([kStore], 'readonly');
      const store = transaction.objectStore(kStore);
      const keys = store.getAllKeys();
      const values = store.getAll();
      transaction.oncomplete = () => resolve(keys.result.map((key, i) => [key, values.result[i]]));
      transaction.onabort = () => reject(transaction.error || new Error('reading was aborted'));
    });
  }

  function install(folder, stored) {
    // Parents sort before their children.
    stored.sort((a, b) => (a[0] < b[0] ? -1 : a[0] > b[0] ? 1 : 0));
    for (const pathAndEntry of stored) {
      const path = pathAndEntry[0];
      const entry = pathAndEntry[1];
      if (!path.startsWith(folder.path + '/')) continue;
      if (FS.isDir(entry.mode)) {
        FS.mkdirTree(path, entry.mode);
      } else {
        FS.writeFile(path, entry.contents, {canOwn: true});
      }
      FS.chmod(path, entry.mode);
      FS.utime(path, entry.timestamp, entry.timestamp);
    }
    remember(folder, localEntries(folder.path));
  }

  // The database holds `entries` now.
  function remember(folder, entries) {
    folder.sent = {};
    for (const path of Object.keys(entries)) folder.sent[path] = entries[path].time;
  }

  function load(folder) {
    return openDatabase(folder.path)
        .then((db) => readAll(db).then((stored) => {
          install(folder, stored);
          adopt(folder, db);
          folder.readError = null;
          out('engine: the save was read from IndexedDB (' + stored.length + ' entries)');
        }))
        .catch((error) => {
          folder.readError = describe(error);
          err('engine: the save could not be read from IndexedDB, trying again: ' +
              folder.readError);
          setTimeout(() => load(folder), kRetryMilliseconds);
        });
  }

  function adopt(folder, db) {
    folder.db = db;
    // Another page upgrading the database, or the browser clearing the site's data: let go,
    // and open it again for the next write.
    db.onversionchange = () => {
      db.close();
      if (folder.db === db) folder.db = null;
    };
    db.onclose = () => {
      if (folder.db === db) lost(folder, new Error('the database was closed'));
    };
  }

  function lost(folder, error) {
    if (folder.db) {
      try {
        folder.db.close();
      } catch (ignored) {
        // closed already
      }
    }
    folder.db = null;
    // What the database holds is unknown now: the next write gives it everything.
    folder.sent = {};
    if (!folder.failure) {
      err('engine: the save was not written to IndexedDB, trying again: ' + describe(error));
    }
    folder.failure = {quota: isQuota(error), text: describe(error)};
    if (!folder.retry) folder.retry = setTimeout(() => rewrite(folder), kRetryMilliseconds);
  }

  // Makes the database hold exactly the folder's files, in one transaction.
  function writeEverything(db, folder) {
    return new Promise((resolve, reject) => {
      const transaction = db.transaction([kStore], 'readwrite');
      const store = transaction.objectStore(kStore);
      const local = localEntries(folder.path);
      const keys = store.getAllKeys();
      keys.onsuccess = () => {
        for (const key of keys.result) {
          if (!(key in local)) store.delete(key);
        }
      };
      for (const path of Object.keys(local).sort()) {
        store.put(storedEntry(path, local[path]), path);
      }
      transaction.oncomplete = () => resolve({db: db, local: local});
      transaction.onabort = () => {
        db.close();
        reject(transaction.error || new Error('writing was aborted'));
      };
    });
  }

  // Opens the database again and gives it every file.
  function rewrite(folder) {
    folder.retry = null;
    openDatabase(folder.path)
        .then((db) => writeEverything(db, folder))
        .then((written) => {
          adopt(folder, written.db);
          remember(folder, written.local);
          folder.failure = null;
          out('engine: the save reached IndexedDB again');
          write(folder);
        })
        .catch((error) => {
          folder.failure = {quota: isQuota(error), text: describe(error)};
          folder.retry = setTimeout(() => rewrite(folder), kRetryMilliseconds);
        });
  }

  function write(folder) {
    if (folder.readError !== null) return;  // never over a save that was not read
    if (!folder.db) {
      if (!folder.failure) lost(folder, new Error('the database is not open'));
      return;
    }
    const local = localEntries(folder.path);
    // A file changed in the same millisecond as the last write may have changed after it.
    const changed = Object.keys(local).filter(
        (path) => folder.sent[path] !== local[path].time || local[path].time >= folder.sentAt);
    const removed = Object.keys(folder.sent).filter((path) => !(path in local));
    if (!changed.length && !removed.length) return;
    let transaction;
    try {
      transaction = folder.db.transaction([kStore], 'readwrite');
      const store = transaction.objectStore(kStore);
      for (const path of changed.sort()) store.put(storedEntry(path, local[path]), path);
      for (const path of removed.sort().reverse()) store.delete(path);
    } catch (error) {
      lost(folder, error);
      return;
    }
    for (const path of changed) folder.sent[path] = local[path].time;
    for (const path of removed) delete folder.sent[path];
    folder.sentAt = Date.now();
    ++folder.writing;
    transaction.oncomplete = () => --folder.writing;
    transaction.onabort = () => {
      --folder.writing;
      lost(folder, transaction.error || new Error('writing was aborted'));
    };
    // Sent now rather than when this task ends: the page may be gone by then.
    if (transaction.commit) transaction.commit();
  }

  return {
    // Makes `path` a folder in memory filled from its database, then calls `then`, also when
    // the database could not be read (problem() tells, and the folder is never written then).
    mount: function(path, then) {
      FS.mkdir(path);
      FS.mount(MEMFS, {}, path);
      const folder = {
        path: path,
        db: null,
        sent: {},
        sentAt: 0,
        writing: 0,
        readError: '',
        failure: null,
        retry: null
      };
      folders.push(folder);
      load(folder).then(then);
    },
    flush: function() {
      for (const folder of folders) write(folder);
    },
    busy: function() {
      return folders.some((folder) => folder.writing > 0 || folder.retry !== null);
    },
    // Why the folders were not read at start (reading) or the last write did not arrive:
    // null when they were, else {quota, text}.
    problem: function(reading) {
      for (const folder of folders) {
        if (reading && folder.readError !== null) return {quota: false, text: folder.readError};
        if (!reading && folder.failure) return folder.failure;
      }
      return null;
    },
    // Asks the browser never to clear the folders to make room, and says what it answered.
    keepForGood: function() {
      if (!navigator.storage || !navigator.storage.persist) {
        out('engine: this browser cannot be asked to keep the save for good');
        return;
      }
      navigator.storage.persist().then(
          (kept) => out('engine: the browser keeps the save for good: ' + (kept ? 'yes' : 'no')),
          (error) => err('engine: asking to keep the save for good failed: ' + describe(error)));
    },
  };
})();
