// What the page shows over the game by itself: a card with a message (and a button), and on a
// phone held sideways the request to turn it upright, the game paused under it. Also whether the
// page has a mouse, for the desktop's stand-ins. Runs inside the module.
(function () {
  // A worker thread has no page.
  if (typeof window === 'undefined' || (typeof ENVIRONMENT_IS_PTHREAD !== 'undefined' && ENVIRONMENT_IS_PTHREAD)) return;

  // The page's texts come from the game's string tables while it runs; the last ones it gave are
  // kept for the next page, which may have to speak before its game has started.
  var WORDS = {
    web_other_tab: 'Quandrix is already open in another tab.',
    web_play_here: 'Play here',
    web_taken_over: 'Quandrix is now open in another tab. This one has stopped, so no progress is lost.',
    web_turn_upright: 'Turn your phone upright',
    web_not_kept: 'This browser does not let the game save here: your progress will not be kept.',
    ok: 'OK',
  };
  var KEPT_WORDS = 'quandrix-page-words';
  var kept = {};
  try { kept = JSON.parse(localStorage.getItem(KEPT_WORDS) || '{}') || {}; } catch (e) { kept = {}; }

  var gameSpeaks = function () { return typeof Module._qx_web_word === 'function' && Module.qxFirstFrameMs > 0; };
  Module.qxWord = function (key) {
    if (gameSpeaks()) {
      try { return Module.ccall('qx_web_word', 'string', ['string', 'string'], [key, WORDS[key]]); } catch (e) { /* below */ }
    }
    return kept[key] || WORDS[key];
  };
  // Called while the game runs (its first frame, the tab going to the background).
  Module.qxKeepWords = function () {
    if (!gameSpeaks()) return;
    Object.keys(WORDS).forEach(function (k) { kept[k] = Module.qxWord(k); });
    try { localStorage.setItem(KEPT_WORDS, JSON.stringify(kept)); } catch (e) { /* storage blocked: English next time */ }
  };

  // The game pauses while anything of the page covers it.
  var holds = {};
  var applyHold = function () {
    var held = Object.keys(holds).some(function (k) { return holds[k]; });
    if (typeof Module._qx_web_hold === 'function' && Module.qxFirstFrameMs > 0) Module._qx_web_hold(held ? 1 : 0);
  };
  Module.qxHold = function (reason, on) {
    holds[reason] = !!on;
    applyHold();
  };

  var css = function (el, rules) { Object.keys(rules).forEach(function (k) { el.style[k] = rules[k]; }); };
  var cards = {};
  // A full-screen card: `text`, and a button when `button` is given. One card per `id`.
  Module.qxCard = function (id, text, button, onPress, icon) {
    var card = cards[id];
    if (!card) {
      card = cards[id] = document.createElement('div');
      card.id = 'qx-' + id;
      css(card, {
        position: 'fixed', inset: '0', display: 'flex', flexDirection: 'column', alignItems: 'center',
        justifyContent: 'center', gap: '24px', padding: '32px', boxSizing: 'border-box', textAlign: 'center',
        background: 'rgba(10, 14, 24, 0.92)', color: '#fff', font: 'bold 22px/1.4 sans-serif', zIndex: '10',
        touchAction: 'none', userSelect: 'none',
      });
      document.body.appendChild(card);
    }
    card.textContent = '';
    if (icon) {
      var i = document.createElement('div');
      i.className = 'icon';
      i.textContent = icon;
      css(i, { fontSize: '64px', lineHeight: '1' });
      card.appendChild(i);
      // The phone turns from the way it is held to the way the game wants it.
      if (i.animate) {
        i.animate([{ transform: 'rotate(-90deg)' }, { transform: 'rotate(-90deg)', offset: 0.25 }, { transform: 'rotate(0deg)', offset: 0.75 },
                   { transform: 'rotate(0deg)' }], { duration: 2000, iterations: Infinity, easing: 'ease-in-out' });
      }
    }
    var p = document.createElement('div');
    p.className = 'text';
    p.textContent = text;
    css(p, { maxWidth: '28em' });
    card.appendChild(p);
    if (button) {
      var b = document.createElement('button');
      b.textContent = button;
      css(b, {
        font: 'bold 22px sans-serif', color: '#fff', background: '#43a047', border: '3px solid #2e7d32',
        borderRadius: '16px', padding: '14px 36px', cursor: 'pointer',
      });
      b.addEventListener('click', function (e) { e.stopPropagation(); onPress(); });
      card.appendChild(b);
    }
    card.style.display = 'flex';
    return card;
  };
  Module.qxHideCard = function (id) {
    if (cards[id]) cards[id].style.display = 'none';
  };

  var query = function (q) { return window.matchMedia ? window.matchMedia(q) : { matches: false, addEventListener: function () {} }; };
  var listen = function (mq, fn) {
    if (mq.addEventListener) mq.addEventListener('change', fn);
    else if (mq.addListener) mq.addListener(fn);
  };

  // A mouse is a fine pointer that can hover; a phone's or a tablet's finger is neither.
  var mouse = query('(any-pointer: fine) and (any-hover: hover)');
  Module.qxHasMouse = mouse.matches;
  listen(mouse, function () { Module.qxHasMouse = mouse.matches; });

  // A phone on its side: a touch screen, no mouse, landscape and no taller than a phone.
  var sideways = query('(orientation: landscape) and (max-height: 600px)');
  var touch = query('(any-pointer: coarse)');
  Module.qxSideways = function () { return sideways.matches && touch.matches && !mouse.matches; };
  var checkSideways = function () {
    var on = Module.qxSideways();
    if (on) Module.qxCard('upright', Module.qxWord('web_turn_upright'), null, null, '📱');
    else Module.qxHideCard('upright');
    Module.qxHold('sideways', on);
  };
  Module.qxCheckSideways = checkSideways;
  [sideways, touch, mouse].forEach(function (mq) { listen(mq, checkSideways); });
  window.addEventListener('resize', checkSideways);
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', checkSideways);
  else checkSideways();

  // Once the game runs it speaks the player's language and can be paused.
  (Module.qxAtFirstFrame = Module.qxAtFirstFrame || []).push(function () {
    Module.qxKeepWords();
    checkSideways();
    applyHold();
  });
  // The player going to another tab may open the game there: it will speak as this one does.
  document.addEventListener('visibilitychange', function () { if (document.hidden) Module.qxKeepWords(); });
})();
