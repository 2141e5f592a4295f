// The saved game belongs to one tab at a time. Each tab reads the whole folder from IndexedDB at
// start and writes it all back, so two tabs playing at once would undo each other's progress: a
// second tab says the game is open elsewhere and offers to play here; taking over makes the
// first tab write what it has, stop and say so, and only then does the second read the saved
// game. Also: a browser that keeps nothing (no IndexedDB, storage blocked) still plays, and says
// once that progress will not be kept; a browser that may clear storage is asked to keep it.
// Runs inside the module.
(function () {
  // A worker thread has no page.
  if (typeof window === 'undefined' || (typeof ENVIRONMENT_IS_PTHREAD !== 'undefined' && ENVIRONMENT_IS_PTHREAD)) return;

  var LOCK = 'quandrix-saved-game';
  var BACK = 'quandrix-take-over';  // sessionStorage: this tab was reloaded to take the game back
  var channel = typeof BroadcastChannel === 'function' ? new BroadcastChannel(LOCK) : null;
  var letGoOfLock = null;
  Module.qxOwnsSave = false;
  Module.qxStopped = false;

  var own = function (start) {
    Module.qxOwnsSave = true;
    start();
    // The lock is held as long as this promise is pending: until the tab closes or hands over.
    return new Promise(function (resolve) { letGoOfLock = resolve; });
  };

  var session = function (set) {
    try {
      if (set === undefined) {
        var was = sessionStorage.getItem(BACK) === '1';
        sessionStorage.removeItem(BACK);
        return was;
      }
      sessionStorage.setItem(BACK, '1');
    } catch (e) { /* storage blocked: the player taps once more */ }
    return false;
  };

  var takeOver = function (start) {
    Module.qxHideCard('tabs');
    console.log('saved game: taking it over from the other tab');
    // Queued first, so the lock comes here when the other tab lets go.
    navigator.locks.request(LOCK, function () { return own(start); });
    if (channel) channel.postMessage('take-over');
  };

  // Calls `start` once this tab may read and write the saved game.
  Module.qxOneTab = function (start) {
    // A browser without Web Locks plays as before, one tab or not.
    if (!navigator.locks || !navigator.locks.request) { start(); return; }
    var back = session();
    var asked = false;
    // A frame of another site may be denied the locks: it plays as before.
    var denied = function (err) {
      if (asked) return;
      console.log('saved game: no lock for this page (' + err + '); playing without one');
      start();
    };
    try {
      navigator.locks.request(LOCK, { ifAvailable: true }, function (lock) {
        asked = true;
        if (lock) return own(start);
        if (back) { takeOver(start); return undefined; }
        console.log('saved game: the game is open in another tab');
        Module.qxCard('tabs', Module.qxWord('web_other_tab'), Module.qxWord('web_play_here'), function () { takeOver(start); });
        return undefined;
      }).catch(denied);
    } catch (err) {
      denied(err);
    }
  };

  // Another tab takes over: what this one changed is written, then it stops writing for good.
  var handOver = function () {
    if (!Module.qxOwnsSave || Module.qxStopped) return;
    Module.qxHold('other-tab', true);  // the pause saves what the game holds
    Module.qxCard('tabs', Module.qxWord('web_taken_over'), Module.qxWord('web_play_here'), function () {
      session(true);
      location.reload();
    });
    Module.qxSyncStore();
    var settled = function () {
      if (!Module.qxStoreSettled()) { setTimeout(settled, 20); return; }
      Module.qxStopped = true;
      Module.qxOwnsSave = false;
      console.log('saved game: handed over to another tab');
      if (letGoOfLock) letGoOfLock();
    };
    settled();
  };
  if (channel) channel.onmessage = function (e) { if (e.data === 'take-over') handOver(); };

  // No IndexedDB at all (some private modes, old browsers): the game keeps its folder in memory.
  Module.qxHasIndexedDB = function () {
    try { return typeof indexedDB !== 'undefined' && !!indexedDB; } catch (e) { return false; }
  };
  Module.qxStoreLost = '';
  Module.qxStoreNotKept = function (why) {
    if (Module.qxStoreLost) return;
    Module.qxStoreLost = why;
    console.warn('saved game: ' + why + ': progress will not be kept');
  };

  (Module.qxAtFirstFrame = Module.qxAtFirstFrame || []).push(function () {
    if (Module.qxStoreLost) {
      Module.qxHold('not-kept', true);
      Module.qxCard('not-kept', Module.qxWord('web_not_kept'), Module.qxWord('ok'), function () {
        Module.qxHideCard('not-kept');
        Module.qxHold('not-kept', false);
      });
      return;
    }
    // A browser may clear a site's storage when space runs short, unless asked to keep it.
    var storage = navigator.storage;
    if (!storage || !storage.persist) return;
    (storage.persisted ? storage.persisted() : Promise.resolve(false))
      .then(function (already) { return already || storage.persist(); })
      .then(function (kept) { console.log('saved game: persistent storage ' + (kept ? 'granted' : 'not granted')); },
            function (err) { console.log('saved game: persistent storage not asked: ' + err); });
  });
})();
