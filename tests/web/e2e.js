// The browser build played end to end in headless Chromium: node e2e.js URL [NAME...]
const { launch, persistentContext, GamePage, PHONE, DESKTOP, FAST_3G } = require('./page.js');

const G = 9.80665;
const tests = [];
// `options` open the test's first page (see GamePage.open).
const test = (name, fn, options) => tests.push({ name, fn, options });

test('the start screen draws', async (g) => {
  await g.qa('expect scene StartScreen');
  await g.page.waitForTimeout(300);
  const colours = await g.screenshotColours();
  if (colours < 20) throw new Error('the screenshot is (nearly) blank: ' + colours + ' colours');
  const size = await g.page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
  // Crisp on a 3× screen: the canvas has a pixel for every device pixel.
  if (size[0] !== 390 * 3 || size[1] !== 844 * 3) throw new Error('canvas is ' + size.join(' × ') + ' pixels');
  // Another screen size (a smaller phone, the browser's bars coming in): the canvas follows and
  // touches still land on what they touch.
  await g.page.setViewportSize({ width: 360, height: 640 });
  await g.page.waitForFunction(() => Module.canvas.width === 360 * 3 && Module.canvas.height === 640 * 3, null, { timeout: 3000 });
  await g.page.waitForTimeout(200);
  await g.tap('readyButton');
  await g.until('expect scene Level0');
});

test('taps solve the first level, and coins and progress survive a reload', async (g) => {
  await g.tap('readyButton');
  await g.until('expect scene Level0');
  await g.qa('expect coins 50');
  await g.tap('hintButton');
  await g.until('expect coins 25');
  await g.page.waitForTimeout(500);
  await g.tap('hintOkButton');
  await g.page.waitForTimeout(500);
  await g.tap('aslan');
  await g.until('expect not-interactable aslan', 2000);
  await g.until('expect scene NextLevel', 5000);
  await g.page.waitForTimeout(500);
  await g.tap('nextButton');
  await g.until('expect scene Level1');
  await g.qa('expect pref lastUnlockedLevel 1');
  // The saved game reaches IndexedDB before the page goes.
  await g.page.waitForFunction(() => Module.qxStoreSettled() && Module.qxSyncs > 0);
  await g.load(true);
  await g.qa('expect scene StartScreen');
  await g.qa('expect coins 25');
  await g.tap('readyButton');
  await g.until('expect scene Level1');
  await g.qa('expect text coinsTextField "25"');
});

test("the browser's back gesture and Escape are the back key", async (g) => {
  await g.qa('open-level 2');
  await g.until('expect scene Level2');
  await g.page.goBack();
  await g.until('expect scene Level1');
  await g.page.keyboard.press('Escape');
  await g.until('expect scene Level0');
  // Armed again after each use; on the start screen the back key leaves the game.
  await g.page.goBack();
  await g.until('expect scene StartScreen');
  await g.page.waitForTimeout(200);
  await g.page.goBack();
  await g.page.waitForURL('about:blank', { timeout: 5000 });
});

test('a shake of the phone opens the bottle', async (g) => {
  await g.qa('open-level 25');
  await g.until('expect scene Level25');
  // What Chromium sends without sensors, and garbage: ignored.
  await g.emptyMotion();
  await g.motion(0, 0, 0);
  await g.motion(null, null, null);
  await g.motion(0, 1e6, 0);
  await g.page.waitForTimeout(300);
  await g.qa('expect sprite bottle lv25_bottle');
  for (let i = 0; i < 12; i++) {
    await g.motion(i % 2 ? 4 * G : -4 * G, G, 0);
    await g.page.waitForTimeout(16);
  }
  await g.motion(0, G, 0);
  await g.until('expect sprite bottle lv25_bottle_open', 2000);
  await g.until('expect markers correct 1', 4000);
  await g.until('expect scene NextLevel', 6000);
});

test('turning the phone upside down and back calms the baby', async (g) => {
  await g.qa('open-level 19');
  await g.until('expect scene Level19');
  await g.emptyTilt();
  await g.qa('expect sprite baby lv19_baby_crying');
  await g.tilt(-90, 0);
  await g.page.waitForTimeout(1200);
  await g.tilt(90, 0);
  await g.until('expect sprite baby lv19_baby_smiling', 4000);
  await g.until('expect markers correct 1', 2000);
  await g.until('expect scene NextLevel', 6000);
});

test('two fingers held together switch the screen on', async (g) => {
  await g.qa('open-level 22');
  await g.until('expect scene Level22');
  const a = await g.point('btn1');
  const b = await g.point('btn2');
  await g.touch('touchStart', [{ ...a, id: 1 }]);
  await g.touch('touchStart', [{ ...a, id: 1 }, { ...b, id: 2 }]);
  await g.until('expect shown ekran', 2000);
  await g.until('expect markers correct 1', 4000);
  await g.touch('touchEnd', []);
  await g.until('expect scene NextLevel', 6000);
});

test('a touch unlocks the sound', async (g) => {
  // Headless Chromium lets pages start sound on their own: the test puts the context back in the
  // state a phone starts it in.
  await g.page.evaluate(() => Module.SDL2.audioContext.suspend());
  await g.page.waitForFunction(() => Module.SDL2.audioContext.state === 'suspended');
  await g.tap('readyButton');
  await g.page.waitForFunction(() => Module.SDL2.audioContext.state === 'running', null, { timeout: 3000 });
  await g.until('expect scene Level0');
});

test('a rewarded video pays 25 coins', async (g) => {
  await g.qa('open-level 0');
  await g.until('expect scene Level0');
  await g.tap('adButton');
  await g.until('expect shown LevelUI/WatchAdPanel/bg', 3000);
  await g.page.waitForTimeout(400);
  await g.tap('LevelUI/WatchAdPanel/popUp/skipButton');
  await g.until('expect coins 75', 15000);
  await g.until('expect text coinsTextField "75"', 2000);
  if (g.log.some((l) => l.includes('still busy after'))) throw new Error('a worker thread stalled a frame');
});

test('links open in a new tab; a share goes to the share sheet, else the clipboard', async (g) => {
  await g.context.route('https://www.instagram.com/**', (r) => r.fulfill({ body: 'instagram stand-in' }));
  await g.qa('open-menu settings');
  await g.until('expect scene Settings');
  await g.page.waitForTimeout(300);
  const popup = g.context.waitForEvent('page', (p) => p.url().startsWith('https://www.instagram.com/'));
  await g.tap('instagramButton');
  await popup;
  await g.qa('expect url https://www.instagram.com/quandrixgame');
  // Coming back from the visit pays the reward.
  await g.setHidden(true);
  await g.setHidden(false);
  await g.until('expect coins 100', 3000);

  await g.page.evaluate(() => {
    window.shared = [];
    navigator.share = (data) => { window.shared.push(data); return Promise.resolve(); };
  });
  await g.tap('shareButton');
  await g.page.waitForFunction(() => window.shared.length === 1, null, { timeout: 3000 });
  const sheet = await g.page.evaluate(() => window.shared[0]);
  if (!sheet.text.includes('Check this game out!')) throw new Error('share sheet got ' + JSON.stringify(sheet));

  await g.context.grantPermissions(['clipboard-read', 'clipboard-write']);
  await g.page.evaluate(() => {
    navigator.share = undefined;
    const write = navigator.clipboard.writeText.bind(navigator.clipboard);
    navigator.clipboard.writeText = (t) => { window.copied = t; return write(t); };
  });
  await g.tap('shareButton');
  await g.page.waitForFunction(() => typeof window.copied === 'string', null, { timeout: 3000 });
  const copied = await g.page.evaluate(() => window.copied);
  if (!copied.includes('Check this game out!')) throw new Error('copied ' + JSON.stringify(copied));
});

test('a hidden tab pauses the game, and a coin spent survives closing the tab', async (g) => {
  await g.qa('open-level 0');
  await g.until('expect scene Level0');
  await g.qa('expect log LevelStarted');
  await g.setHidden(true);
  await g.qa('expect log app paused');
  await g.setHidden(false);
  await g.qa('expect log app resumed');
  await g.tap('hintButton');
  await g.until('expect coins 25');
  await g.page.waitForFunction(() => Module.qxStoreSettled() && Module.qxSyncs > 0, null, { timeout: 3000 });
  await g.page.close();
  const again = await GamePage.open(null, g.url, g.context);
  await again.qa('expect coins 25');
});

test('plays from a host that sends no isolation headers, inside a frame of another site', async (g) => {
  if (await g.page.evaluate(() => window.crossOriginIsolated)) throw new Error('the test host isolates the page');
  // A game portal: a page of another origin (its own little server) that shows the game in a frame.
  const http = require('http');
  const body = `<!doctype html><body style="margin:0"><iframe src="${g.url}" style="width:390px;height:844px;border:0"></iframe>`;
  const server = http.createServer((_, res) => res.end(body));
  await new Promise((ok) => server.listen(0, '127.0.0.1', ok));
  g.onClose(() => server.close());
  const portal = `http://localhost:${server.address().port}/`;
  await g.page.goto(portal);
  const frame = () => g.page.frames().find((f) => f.url().startsWith(g.url));
  await g.page.waitForFunction(() => document.querySelector('iframe'));
  for (let i = 0; i < 600 && !(frame() && await frame().evaluate(() => window.Module && Module.qxFirstFrameMs > 0).catch(() => false)); i++)
    await g.page.waitForTimeout(100);
  const f = frame();
  const err = await f.evaluate(() => Module.ccall('qx_web_qa', 'string', ['string'], ['expect scene StartScreen']));
  if (err) throw new Error(err);
});

test('files come compressed; content-named ones are kept a year, the page is asked again', async (g) => {
  const heads = await g.page.evaluate(async () => {
    const get = async (u) => {
      const r = await fetch(u, { cache: 'no-store' });
      return { url: u, cache: r.headers.get('cache-control'), encoding: r.headers.get('content-encoding') };
    };
    return Promise.all([get('./'), get('sw.js'), get(QX_FILES['quandrix.wasm'].url), get(QX_FILES['quandrix.data'].url),
                        get(QX_FILES['quandrix-rest.data'].url)]);
  });
  const [page, worker, wasm, data, rest] = heads;
  for (const h of [page, worker]) if (h.cache !== 'no-cache') throw new Error(JSON.stringify(h));
  for (const h of [wasm, data, rest]) {
    if (!/max-age=31536000/.test(h.cache) || h.encoding !== 'br') throw new Error(JSON.stringify(h));
  }
});

// The bar's words as they change, with when (before the page's own script runs).
const watchLoadingBar = () => {
  window.qxBar = [];
  new MutationObserver(() => {
    const el = document.getElementById('status');
    if (el) window.qxBar.push({ text: el.textContent, at: performance.now() });
  }).observe(document, { subtree: true, childList: true, characterData: true });
};

// Holds the rest of the assets back until released.
const heldRest = {
  hold(context) {
    this.gate = new Promise((go) => { this.release = go; });
    return context.route(/quandrix-rest\.[0-9a-f]+\.data/, async (route) => {
      await this.gate;
      await route.continue();
    });
  },
};

test('on a slow network a level not here yet waits behind the ring and opens when its bytes come', async (g) => {
  // The bar counts every byte the first frame waits for (code, program, start package), and
  // nothing of the rest: it reaches 100 % only as the last of them comes in.
  const bar = await g.page.evaluate(() => {
    const ends = ['quandrix.js', 'quandrix.wasm', 'quandrix.data'].map((n) =>
      performance.getEntriesByType('resource').find((r) => r.name.endsWith(QX_FILES[n].url)).responseEnd);
    const full = window.qxBar.find((b) => /100%$/.test(b.text));
    const percents = window.qxBar.map((b) => +(b.text.match(/(\d+)%$/) || [0, -1])[1]).filter((p) => p >= 0);
    return { lastByte: Math.max(...ends), full: full && full.at, percents,
             firstFrame: performance.getEntriesByName('first-frame')[0].startTime };
  });
  if (!bar.full) throw new Error('the bar never reached 100 %: ' + bar.percents.join(' '));
  if (bar.full < bar.lastByte - 50) throw new Error(`100 % at ${bar.full} ms, the last byte at ${bar.lastByte} ms`);
  if (bar.percents.some((p, i) => i && p < bar.percents[i - 1])) throw new Error('the bar went back: ' + bar.percents.join(' '));

  // The rest is held back (the start package came without it), then let go at Fast 3G.
  const coming = await g.page.evaluate(() => JSON.parse(Module.FS.readFile('/assets/coming.json', { encoding: 'utf8' })));
  const late = Object.keys(coming.scenes).map((s) => +s.match(/^Level(\d+)$/)[1]).sort((a, b) => a - b);
  const last = late[late.length - 1];
  if (!last) throw new Error('no level is in the rest: ' + JSON.stringify(coming.scenes));
  await g.qa('expect scene StartScreen');
  await g.qa('open-level ' + last);
  await g.until('expect shown LoadingRing', 5000);
  await g.page.waitForTimeout(500);
  await g.qa('expect scene StartScreen');
  await g.qa('expect text LoadingRing/label "Loading the level…"');
  await g.qa('expect sprite LoadingRing/spinner/dot[0] loading_dot_dim');
  if (process.env.QX_WEB_FAILSHOTS) await g.page.screenshot({ path: process.env.QX_WEB_FAILSHOTS + '/loading_ring.png' });

  heldRest.release();
  await g.until('expect scene Level' + last, 60000);
  await g.qa('expect hidden LoadingRing');
  const missing = await g.page.evaluate((files) => files.filter((f) => !Module.FS.analyzePath('/assets/' + f).exists),
                                        coming.scenes['Level' + last]);
  if (missing.length) throw new Error('opened without ' + missing.join(', '));
  if (gameWarnings(g).length) throw new Error('warnings: ' + gameWarnings(g).join(' | '));
}, { network: FAST_3G, init: watchLoadingBar, prepare: (context) => heldRest.hold(context) });

// Holds back the page's own fetch of the program's second part until released; a blocking load of
// it (a stand-in called before it came) goes through.
const heldSecondPart = {
  hold(context) {
    this.gate = new Promise((go) => { this.release = go; });
    return context.route(/quandrix\.deferred\.[0-9a-f]+\.wasm/, async (route) => {
      if (route.request().resourceType() !== 'xhr') await this.gate;
      await route.continue();
    });
  },
};

// Level 2's code is in the program's second part: the start that lists it (tools/web/profile-start.js)
// plays levels 0 and 1 only.
for (const c of [
  { name: 'once the rest of the code is in', held: false },
  { name: 'when it is needed before it came, and after it came too', held: true },
]) {
  test('a level whose code comes after the first frame plays ' + c.name, async (g) => {
    const fs = require('fs');
    const path = require('path');
    // Its checks but the sound's: a page plays nothing before the first touch.
    const walkthrough = fs.readFileSync(path.join(__dirname, '../qa/levels/level2.qs'), 'utf8')
      .split('\n').filter((l) => !/^expect sound /.test(l)).join('\n');
    const linked = () => g.page.evaluate(() => performance.getEntriesByName('second-part').length > 0);
    const standIn = () => g.log.filter((l) => /needed before it came/.test(l));
    if (!c.held) await g.page.waitForFunction(() => performance.getEntriesByName('second-part').length > 0, null, { timeout: 30000 });
    else if (await linked()) throw new Error('the second part was linked while its fetch was held');
    await g.qa('open-level 2');
    await g.until('expect scene Level2', 30000);  // its files come with the rest
    await g.qa(walkthrough);
    if (c.held) {
      if (!standIn().length) throw new Error("level 2 played without the second part: its code is in the first part now; pick a level the start list does not play");
      if (!await linked()) throw new Error('the blocking load did not link the second part');
      heldSecondPart.release();
      // The page's own fetch comes in after the blocking load: it changes nothing, and the game
      // plays on.
      await g.page.waitForFunction(() => performance.getEntriesByType('resource').some((r) => /quandrix\.deferred\./.test(r.name) && r.initiatorType === 'fetch'), null, { timeout: 10000 });
      await g.page.waitForTimeout(300);
      await g.qa(walkthrough);
      if (standIn().length !== 1) throw new Error('loaded more than once: ' + standIn().join(' | '));
    } else if (standIn().length) {
      // At the start, most likely: the start came to run code tools/web/later-funcs.txt puts later.
      throw new Error('a stand-in ran (make web-profile lists the start anew): ' + standIn().join(' | '));
    }
    const died = g.log.filter((l) => /^page error/.test(l));
    if (died.length) throw new Error(died.join(' | '));
    if (gameWarnings(g).length) throw new Error('warnings: ' + gameWarnings(g).join(' | '));
  }, c.held ? { prepare: (context) => heldSecondPart.hold(context) } : {});
}

test('installable: the browser finds nothing missing, icons included', async (first) => {
  const fs = require('fs');
  const os = require('os');
  const path = require('path');
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'qx-profile-'));
  const g = await GamePage.open(null, first.url, await persistentContext(dir));
  first.onClose(async () => {
    await g.close();
    fs.rmSync(dir, { recursive: true, force: true });
  });
  await g.page.evaluate(() => navigator.serviceWorker.ready);
  const { installabilityErrors } = await g.cdp.send('Page.getInstallabilityErrors');
  if (installabilityErrors.length) throw new Error(JSON.stringify(installabilityErrors));
  const { errors, data } = await g.cdp.send('Page.getAppManifest');
  if (errors.length) throw new Error(JSON.stringify(errors));
  const m = JSON.parse(data);
  if (m.display !== 'fullscreen' || m.orientation !== 'portrait') throw new Error('opens ' + m.display + ', ' + m.orientation);
  for (const want of ['192x192 any', '512x512 any', '192x192 maskable', '512x512 maskable'])
    if (!m.icons.some((i) => i.sizes + ' ' + i.purpose === want)) throw new Error('no icon ' + want);
});

test('a later start works offline; a new build is taken whole at the start after it is found', async (g) => {
  const site = process.env.QX_WEB_SITE;
  if (!site) throw new Error('QX_WEB_SITE (the served folder) is not set');
  await g.page.evaluate(() => navigator.serviceWorker.ready);
  await g.page.waitForFunction(() => navigator.serviceWorker.controller, null, { timeout: 10000 });
  await g.context.setOffline(true);
  await g.load(true);
  await g.qa('expect scene StartScreen');
  // The rest of the game is kept too, of the same build: a late level opens with no network.
  await g.qa('open-level 70');
  await g.until('expect scene Level70', 10000);
  await g.context.setOffline(false);

  // A new build on the host: the page and the worker change (a changed file has a new name).
  const fs = require('fs');
  const path = require('path');
  const files = ['index.html', 'sw.js'].map((n) => path.join(site, n));
  const saved = files.map((f) => fs.readFileSync(f, 'utf8'));
  try {
    for (const ext of ['.br', '.gz']) for (const f of files) fs.rmSync(f + ext, { force: true });
    fs.writeFileSync(files[0], saved[0].replace('<title>', '<meta name="qx-build" content="next"><title>'));
    fs.writeFileSync(files[1], saved[1].replace(/"id":"([0-9a-f]+)"/, '"id":"$1next"'));
    const build = () => g.page.evaluate(() => !!document.querySelector('meta[name=qx-build]'));
    // The start that finds it still plays the build it has, whole...
    await g.load(true);
    if (await build()) throw new Error('the new page came before the worker had the new build');
    // ...and the next one plays the new build.
    const taken = () => g.page.evaluate(async () => {
      const r = await navigator.serviceWorker.getRegistration();
      return !!(r && r.active && !r.installing && !r.waiting && (await caches.keys()).some((n) => /next$/.test(n)));
    });
    for (let i = 0; !await taken(); i++) {
      if (i > 200) throw new Error('the worker never fetched the new build');
      await g.page.waitForTimeout(100);
    }
    await g.page.waitForTimeout(300);
    await g.load(true);
    if (!await build()) throw new Error('the next start still plays the old build');
    await g.qa('expect scene StartScreen');
  } finally {
    files.forEach((f, i) => fs.writeFileSync(f, saved[i]));
  }
});

// Console warnings that are the game's own: Chromium's note on the sound's ScriptProcessorNode is not.
const gameWarnings = (g) => g.warnings.filter((w) => !/ScriptProcessorNode is deprecated/.test(w));

// Solves level 0 the way its test does, spending a hint on the way.
async function solveLevel0(g) {
  await g.qa('open-level 0');
  await g.until('expect scene Level0');
  await g.tap('hintButton');
  await g.page.waitForTimeout(500);
  await g.tap('hintOkButton');
  await g.page.waitForTimeout(500);
  await g.tap('aslan');
  await g.until('expect scene NextLevel', 5000);
  await g.page.waitForTimeout(500);
  await g.tap('nextButton');
  await g.until('expect scene Level1');
}

async function solveLevel1(g) {
  await g.qa('open-level 1');
  await g.until('expect scene Level1');
  await g.page.waitForTimeout(300);
  await g.tap('numpadButtons[4]');
  await g.tap('numpadButtons[0]');
  await g.tap('okButton');
  await g.until('expect scene NextLevel', 5000);
  await g.page.waitForTimeout(500);
  await g.tap('nextButton');
  await g.until('expect scene Level2');
}

async function watchVideo(g) {
  await g.tap('adButton');
  await g.until('expect shown LevelUI/WatchAdPanel/bg', 3000);
  await g.page.waitForTimeout(400);
  await g.tap('LevelUI/WatchAdPanel/popUp/skipButton');
}

test('two tabs of one player: the second offers to play here, takes over, and no write of either is lost', async (a) => {
  await solveLevel0(a);
  await a.qa('expect coins 25');
  await a.qa('expect pref lastUnlockedLevel 1');
  await a.settled();

  // The second tab waits with its offer: it has not read the saved game.
  const b = await GamePage.open(null, a.url, a.context, { started: false });
  const offer = await b.cardShown('tabs');
  if (!/another tab/.test(offer)) throw new Error('the second tab says ' + JSON.stringify(offer));
  await b.page.waitForTimeout(500);
  if (await b.page.evaluate(() => Module.qxFirstFrameMs > 0)) throw new Error('the second tab started behind its offer');

  await b.page.tap('#qx-tabs button');
  await b.started();
  const stopped = await a.cardShown('tabs');
  if (!/another tab/.test(stopped)) throw new Error('the first tab says ' + JSON.stringify(stopped));
  await a.qa('expect log app paused');
  await b.qa('expect coins 25');
  await b.qa('expect pref lastUnlockedLevel 1');
  // The second tab earns and solves.
  await b.qa('open-level 1');
  await b.until('expect scene Level1');
  await watchVideo(b);
  await b.until('expect coins 50', 15000);
  await solveLevel1(b);
  await b.qa('expect pref lastUnlockedLevel 2');
  await b.settled();

  // The first tab takes the game back: it reloads, reads what the second wrote, and plays on.
  await a.page.tap('#qx-tabs button');
  await a.page.waitForFunction(() => !window.Module || !(Module.qxFirstFrameMs > 0), null, { timeout: 10000 }).catch(() => {});
  await a.started();
  await b.cardShown('tabs');
  await a.qa('expect coins 50');
  await a.qa('expect pref lastUnlockedLevel 2');
  await a.qa('open-level 2');
  await a.until('expect scene Level2');
  await a.tap('hintButton');
  await a.until('expect coins 25');
  await a.settled();

  // Both reloaded: the one that gets the game sees every write; the other offers again.
  await b.page.reload();
  await b.cardShown('tabs');
  await a.load(true);
  await a.qa('expect coins 25');
  await a.qa('expect pref lastUnlockedLevel 2');
  await b.page.reload();
  await b.page.tap('#qx-tabs button', { timeout: 10000 }).catch(async () => {
    await b.cardShown('tabs');
    await b.page.tap('#qx-tabs button');
  });
  await b.started();
  await b.qa('expect coins 25');
  await b.qa('expect pref lastUnlockedLevel 2');
  for (const g of [a, b]) {
    const wrong = gameWarnings(g);
    if (wrong.length) throw new Error('console warnings: ' + wrong.join(' | '));
  }
});

// How a browser may keep nothing: each case runs before the page's own scripts.
const storageCases = [
  { name: 'no IndexedDB', init: () => Object.defineProperty(window, 'indexedDB', { value: undefined, configurable: true }) },
  { name: 'storage blocked', init: () => { IDBFactory.prototype.open = () => { throw new DOMException('access denied', 'SecurityError'); }; } },
];
for (const c of storageCases) {
  test('with ' + c.name + ' the game plays and says once that progress will not be kept', async (g) => {
    const text = await g.cardShown('not-kept');
    if (!/will not be kept/.test(text)) throw new Error('the card says ' + JSON.stringify(text));
    await g.page.tap('#qx-not-kept button');
    if (await g.card('not-kept') !== null) throw new Error('the card stays after OK');
    await g.tap('readyButton');
    await g.until('expect scene Level0');
    await g.tap('hintButton');
    await g.until('expect coins 25');
    await g.page.waitForTimeout(300);
    // Said once: one warning, no error for every write that cannot go out.
    if (gameWarnings(g).length !== 1) throw new Error('console warnings: ' + gameWarnings(g).join(' | '));
    if (await g.card('not-kept') !== null) throw new Error('the card came back');
  }, { init: c.init });
}

test('a phone held sideways is asked to turn upright, in its language, and the game waits under it', async (g) => {
  await g.qa('language tr');
  await g.qa('open-level 0');
  await g.until('expect scene Level0');
  await g.page.setViewportSize({ width: 844, height: 390 });
  const tr = await g.cardShown('upright');
  if (tr !== 'Telefonunu dik tut') throw new Error('the Turkish card says ' + JSON.stringify(tr));
  await g.qa('expect log app paused');
  await g.qa('language en');
  await g.page.setViewportSize({ width: 390, height: 844 });
  await g.page.waitForSelector('#qx-upright', { state: 'hidden' });
  await g.page.setViewportSize({ width: 844, height: 390 });
  const en = await g.cardShown('upright');
  if (en !== 'Turn your phone upright') throw new Error('the card says ' + JSON.stringify(en));
  if (process.env.QX_WEB_FAILSHOTS) await g.page.screenshot({ path: process.env.QX_WEB_FAILSHOTS + '/landscape_overlay.png' });
  const frames = await g.page.evaluate(() => Module.qxFrameTimes.length);
  await g.page.waitForTimeout(500);
  if (await g.page.evaluate(() => Module.qxFrameTimes.length) !== frames) throw new Error('frames ran under the card');
  await g.page.setViewportSize({ width: 390, height: 844 });
  await g.page.waitForSelector('#qx-upright', { state: 'hidden' });
  await g.qa('expect log app resumed');
  await g.page.waitForTimeout(300);
  await g.tap('aslan');
  await g.until('expect scene NextLevel', 5000);
});

// Canvas units → page pixels of the letterboxed portrait canvas (y up from the bottom).
async function darkPixelsInChip(g) {
  const png = await g.page.screenshot();
  const view = g.page.viewportSize();
  return g.page.evaluate(async ({ b64, view }) => {
    const img = new Image();
    img.src = 'data:image/png;base64,' + b64;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.width;
    c.height = img.height;
    const ctx = c.getContext('2d');
    ctx.drawImage(img, 0, 0);
    const px = img.width / view.width;
    const scale = Math.min(view.width / 1080, view.height / 1920);
    const left = (view.width - 1080 * scale) / 2, top = (view.height - 1920 * scale) / 2;
    // Where the chip goes: canvas x 16..216, y 188..240.
    const x0 = Math.round((left + 16 * scale) * px), x1 = Math.round((left + 216 * scale) * px);
    const y0 = Math.round((top + (1920 - 240) * scale) * px), y1 = Math.round((top + (1920 - 188) * scale) * px);
    const d = ctx.getImageData(x0, y0, x1 - x0, y1 - y0).data;
    let dark = 0;
    for (let i = 0; i < d.length; i += 4) if (d[i] < 110 && d[i + 1] < 110 && d[i + 2] < 110) dark++;
    return dark / (d.length / 4);
  }, { b64: png.toString('base64'), view });
}

const deviceCases = [
  { name: 'a phone', device: PHONE, mouse: false },
  { name: 'a desktop browser', device: DESKTOP, mouse: true },
];
for (const c of deviceCases) {
  test('on ' + c.name + ' the desktop chip and stand-in badges show ' + (c.mouse ? 'with the mouse' : 'nowhere'), async (g) => {
    if (await g.page.evaluate(() => Module.qxHasMouse) !== c.mouse) throw new Error('the page has a mouse: ' + !c.mouse);
    await g.page.waitForTimeout(300);
    const dark = await darkPixelsInChip(g);
    if (c.mouse !== (dark > 0.2)) throw new Error('chip corner is ' + (100 * dark).toFixed(0) + '% dark');
    if (process.env.QX_WEB_FAILSHOTS) await g.page.screenshot({ path: process.env.QX_WEB_FAILSHOTS + '/start_' + (c.mouse ? 'desktop' : 'phone') + '.png' });
    await g.qa('open-level 22');
    await g.qa('wait 21');
    await g.qa(c.mouse ? 'expect shown fingers' : 'expect hidden fingers');
    // An ordinary start writes no warnings: info lines go to the console's log.
    if (gameWarnings(g).length) throw new Error('console warnings: ' + gameWarnings(g).join(' | '));
    if (!g.log.some((l) => l.includes('LevelStarted'))) throw new Error('no analytics line in the console');
  }, { device: c.device });
}

(async () => {
  const url = process.argv[2];
  const only = process.argv.slice(3);
  const browser = await launch();
  let failed = 0;
  for (const t of tests) {
    if (only.length && !only.some((o) => t.name.includes(o))) continue;
    const started = Date.now();
    let g;
    try {
      g = await GamePage.open(browser, url, null, t.options);
      await t.fn(g);
      console.log('ok   ' + t.name + ' (' + (Date.now() - started) + ' ms)');
    } catch (e) {
      failed++;
      console.log('FAIL ' + t.name + ': ' + e.message);
      if (g && process.env.QX_WEB_FAILSHOTS) {
        const shot = process.env.QX_WEB_FAILSHOTS + '/' + t.name.replace(/\W+/g, '_') + '.png';
        await g.page.screenshot({ path: shot }).catch(() => {});
        console.log('  screenshot: ' + shot);
      }
      if (g) console.log('  page log (last lines):\n    ' + g.log.slice(-15).join('\n    '));
    } finally {
      if (g) await g.close();
    }
  }
  await browser.close();
  console.log(failed ? failed + ' browser test(s) failed' : 'all browser tests passed');
  process.exit(failed ? 1 : 0);
})();
