// The game offline: every file of one build kept in a cache of that build's own. The page is
// answered from the newest whole build the worker holds, so a start never mixes two builds' files;
// a new build is fetched whole in the background and taken at the next start. make-site.js puts
// QX_BUILD (the build's id and file names) in front of this file.
var CACHE = 'quandrix-' + QX_BUILD.id;
var KEEP = 2;  // this build and the one before: a page still running the older one keeps its files

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) {
    // The page itself past the browser's cache: it must be this build's.
    return Promise.all(QX_BUILD.files.map(function (f) {
      return fetch(f, { cache: f === './' ? 'no-cache' : 'default' }).then(function (r) {
        if (!r.ok) throw new Error(f + ': HTTP ' + r.status);
        return cache.put(f, r);
      });
    }));
  }).then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    var ours = names.filter(function (n) { return n.indexOf('quandrix-') === 0 && n !== CACHE; });
    // Oldest first: caches.keys lists them in the order they were made.
    var old = ours.slice(0, Math.max(0, ours.length - (KEEP - 1)));
    return Promise.all(old.map(function (n) { return caches.delete(n); }));
  }).then(function () { return self.clients.claim(); }));
});

self.addEventListener('fetch', function (event) {
  var req = event.request;
  if (req.method !== 'GET' || new URL(req.url).origin !== location.origin) return;
  if (req.mode === 'navigate') {
    event.respondWith(caches.open(CACHE).then(function (cache) {
      return cache.match('./');
    }).then(function (hit) { return hit || fetch(req); }));
    return;
  }
  // Files are named after their content: any build's copy is the right one.
  event.respondWith(caches.match(req, { ignoreSearch: true }).then(function (hit) { return hit || fetch(req); }));
});
