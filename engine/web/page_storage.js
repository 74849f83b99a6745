// engine::BrowserStorage's side in the page: engineStorage (page_storage_start.js, run before
// the game) does the work.
mergeInto(LibraryManager.library, {
  engine_storage_flush: function() {
    engineStorage.flush();
  },

  engine_storage_flushing: function() {
    return engineStorage.busy() ? 1 : 0;
  },

  // 0: none; 1: a failure; 2: no room left. The words, when asked for, in a malloc'd text.
  engine_storage_problem__deps: ['malloc'],
  engine_storage_problem: function(reading, words) {
    const problem = engineStorage.problem(reading !== 0);
    if (!problem) return 0;
    if (words) {
      const size = lengthBytesUTF8(problem.text) + 1;
      const text = _malloc(size);
      stringToUTF8(problem.text, text, size);
      HEAPU32[words >> 2] = text;
    }
    return problem.quota ? 2 : 1;
  },

  engine_storage_keep_for_good: function() {
    engineStorage.keepForGood();
  },
});
