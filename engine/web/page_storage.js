// IndexedDB writes for engine::BrowserStorage: one FS.syncfs at a time, the next one queued.
mergeInto(LibraryManager.library, {
  $engineStorage: {writing: false, again: false},

  engine_storage_flush__deps: ['$engineStorage', '$IDBFS'],
  engine_storage_flush: function() {
    if (engineStorage.writing) {
      engineStorage.again = true;
      return;
    }
    engineStorage.writing = true;
    FS.syncfs(false, (error) => {
      engineStorage.writing = false;
      if (error) err('engine: the save was not written to IndexedDB: ' + error);
      if (engineStorage.again) {
        engineStorage.again = false;
        _engine_storage_flush();
      }
    });
  },

  engine_storage_flushing__deps: ['$engineStorage'],
  engine_storage_flushing: function() {
    return engineStorage.writing || engineStorage.again ? 1 : 0;
  },
});
