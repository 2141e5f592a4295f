// The page side of the web platform: the saved game's folder in IndexedDB, and the listeners
// that web_input.cpp installs. Runs inside the module, so FS and IDBFS are in scope.
(function () {
  if (typeof ENVIRONMENT_IS_PTHREAD !== 'undefined' && ENVIRONMENT_IS_PTHREAD) return;

  // SDL's data folder on the web is /libsdl/<org>/<app>: it lives in IndexedDB, loaded before main.
  Module.preRun = Module.preRun || [];
  // "?stamps": each step of starting prints when it came, as the desktop's start-up bench reads.
  if (/[?&]stamps\b/.test(location.search)) Module.preRun.push(function () { ENV.QX_FIRST_FRAME_STAMP = '1'; });
  Module.preRun.push(function () {
    FS.mkdir('/libsdl');
    addRunDependency('qx-saved-game');
    // Read only once this tab holds the saved game (save_guard.js).
    Module.qxOneTab(function () {
      if (!Module.qxHasIndexedDB()) {
        Module.qxStoreNotKept('this browser has no IndexedDB');
        removeRunDependency('qx-saved-game');
        return;
      }
      FS.mount(IDBFS, {}, '/libsdl');
      // The files it reads in are no changes to write back.
      reading = true;
      FS.syncfs(true, function (err) {
        reading = false;
        if (err) Module.qxStoreNotKept('cannot read IndexedDB (' + err + ')');
        removeRunDependency('qx-saved-game');
      });
    });
  });

  // One copy to IndexedDB at a time; writes meanwhile make one more copy after it.
  var syncing = false, again = false;
  Module.qxSyncs = 0;
  Module.qxSyncStore = function () {
    // Nowhere to write, or the saved game is another tab's now.
    if (Module.qxStoreLost || Module.qxStopped) return;
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, function (err) {
      syncing = false;
      if (err) console.warn('saved game: writing to IndexedDB failed: ' + err);
      else Module.qxSyncs++;
      if (again) { again = false; Module.qxSyncStore(); }
    });
  };
  Module.qxStoreSettled = function () { return !syncing && !again && !scheduled; };

  // Whatever writes the saved game (the store, its background writer, a file moved aside), the
  // files under /libsdl are copied out once the task that wrote them ends: after the frame.
  var scheduled = false, reading = false;
  var written = function (path) {
    if (reading || typeof path !== 'string' || path.lastIndexOf('/libsdl/', 0) !== 0 || scheduled) return;
    scheduled = true;
    setTimeout(function () { scheduled = false; Module.qxSyncStore(); }, 0);
  };
  var watch = function (name, pathOf) {
    var original = FS[name];
    FS[name] = function () {
      var result = original.apply(this, arguments);
      try { written(pathOf.apply(null, arguments)); } catch (e) { /* not a path we keep */ }
      return result;
    };
  };
  Module.preRun.push(function () {
    var pathOfNode = function (p) { return typeof p === 'string' ? p : FS.getPath(p); };
    watch('write', function (stream) { return stream.path || FS.getPath(stream.node); });
    watch('truncate', pathOfNode);
    watch('rename', function (from, to) { written(from); return to; });
    watch('unlink', pathOfNode);
  });

  Module.qxFirstFrame = function () {
    Module.qxFirstFrameMs = performance.now();
    if (Module.onFirstFrame) Module.onFirstFrame();
    (Module.qxAtFirstFrame || []).forEach(function (f) { f(); });
  };

  Module.qxFrameTimes = [];
  Module.qxFrameDone = function (ms) {
    var t = Module.qxFrameTimes;
    t.push(ms);
    if (t.length > 1200) t.splice(0, t.length - 600);
  };

  var trapped = false, leaving = false;
  // The back gesture pops a history entry of our own: it becomes the back key and is set again.
  Module.qxArmBack = function () {
    if (trapped || leaving) return;
    history.pushState({ quandrix: true }, '');
    trapped = true;
  };
  Module.qxLeavePage = function () {
    leaving = true;
    history.go(trapped ? -2 : -1);
    // Nowhere to go back to: the game stays and the gesture is armed again.
    setTimeout(function () { leaving = false; }, 1000);
  };

  Module.qxListen = function () {
    window.addEventListener('popstate', function () {
      if (leaving) return;
      trapped = false;
      Module._qx_web_back();
    });
    window.addEventListener('devicemotion', function (e) {
      var g = e.accelerationIncludingGravity;
      if (!g || g.x == null || g.y == null || g.z == null) return;
      Module._qx_web_motion(+g.x, +g.y, +g.z);
    });
    window.addEventListener('deviceorientation', function (e) {
      if (e.beta == null || e.gamma == null) return;
      Module._qx_web_tilt(+e.beta, +e.gamma);
    });
    document.addEventListener('visibilitychange', function () {
      Module._qx_web_visibility(document.hidden ? 1 : 0);
      // What the pause saved, and anything not yet copied, goes out before the tab may be closed.
      if (document.hidden) Module.qxSyncStore();
    });
    window.addEventListener('pagehide', function () { Module.qxSyncStore(); });

    // iOS sends motion only after the player allows it, asked from a touch; browsers start sound
    // only after a touch too.
    var asked = false;
    var touched = function () {
      if (!asked) {
        asked = true;
        [window.DeviceMotionEvent, window.DeviceOrientationEvent].forEach(function (E) {
          if (E && typeof E.requestPermission === 'function')
            E.requestPermission().then(function (s) { console.log('motion sensors: ' + s); },
                                       function (err) { console.warn('motion sensors: ' + err); });
        });
      }
      var ctx = Module.SDL2 && Module.SDL2.audioContext;
      if (ctx && ctx.state !== 'running' && ctx.resume) ctx.resume();
    };
    ['touchend', 'mouseup', 'keydown'].forEach(function (type) { window.addEventListener(type, touched, true); });
  };
})();
