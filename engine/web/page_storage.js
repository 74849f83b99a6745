// IndexedDB writes for engine::BrowserStorage: one FS.syncfs at a time, the next one queued.
mergeInto(LibraryManager.library, {
  $fryerStorage: {writing: false, again: false},

  fryer_storage_flush__deps: ['$fryerStorage', '$IDBFS'],
  fryer_storage_flush: function() {
    if (fryerStorage.writing) {
      fryerStorage.again = true;
      return;
    }
    fryerStorage.writing = true;
    FS.syncfs(false, (error) => {
      fryerStorage.writing = false;
      if (error) err('fryer: the save was not written to IndexedDB: ' + error);
      if (fryerStorage.again) {
        fryerStorage.again = false;
        _fryer_storage_flush();
      }
    });
  },

  fryer_storage_flushing__deps: ['$fryerStorage'],
  fryer_storage_flushing: function() {
    return fryerStorage.writing || fryerStorage.again ? 1 : 0;
  },
});
