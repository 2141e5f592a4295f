// Drives the browser build in headless Chromium like a phone: a portrait touch screen at 3× pixels,
// touches through the browser's own input pipeline, device motion and orientation as page
// events. Game state is read through the page's QA hook (the QA script's checks).
const path = require('path');
const fs = require('fs');

function playwright() {
  const dir = process.env.QX_WEB_NODE_MODULES;
  return require(dir ? path.join(dir, 'playwright-core') : 'playwright-core');
}

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || '').split(':')) {
    for (const name of ['chromium', 'chromium-browser']) {
      const p = path.join(dir, name);
      if (fs.existsSync(p)) return p;
    }
  }
  throw new Error('no chromium on PATH (apt-get install chromium)');
}

function chromiumArgs() {
  const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader'];
  // Chromium's sandbox cannot start as root (CI containers): only then it is switched off.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return args;
}

// Chromium's "Fast 3G": 150 ms round trip, 1.6 Mbit/s down, 750 kbit/s up.
const FAST_3G = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 };

const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

async function launch() {
  return playwright().chromium.launch({ executablePath: findChromium(), args: chromiumArgs() });
}

/// A phone's browser with a profile of its own in `dir` (not a private window: installing needs one).
async function persistentContext(dir) {
  return playwright().chromium.launchPersistentContext(dir, { executablePath: findChromium(), args: chromiumArgs(), ...PHONE });
}

// A desktop browser: a mouse and keys, no touch screen.
const DESKTOP = { viewport: { width: 540, height: 960 }, deviceScaleFactor: 1, isMobile: false, hasTouch: false };

class GamePage {
  /// A page of the game in `context` (a new phone one when not given). Options: `device` (the
  /// context's options), `init` (a script run before the page's own), `network` (the network's
  /// speed from the start, as CDP's Network.emulateNetworkConditions takes it), `prepare` (run with
  /// the context before the page opens: routes), `started` (false: do not wait for the first frame).
  static async open(browser, url, context, options = {}) {
    context = context || await browser.newContext(options.device || PHONE);
    const page = await context.newPage();
    if (options.init) await page.addInitScript(options.init);
    if (options.prepare) await options.prepare(context);
    const g = new GamePage(context, page, url);
    page.on('console', (m) => {
      g.log.push(m.text());
      if (m.type() === 'warning' || m.type() === 'error') g.warnings.push(m.text());
    });
    page.on('pageerror', (e) => g.log.push('page error: ' + e.message));
    g.cdp = await context.newCDPSession(page);
    if (options.network) {
      await g.cdp.send('Network.enable');
      await g.cdp.send('Network.emulateNetworkConditions', options.network);
    }
    if (options.started === false) await page.goto(url);
    else await g.load();
    return g;
  }

  constructor(context, page, url) {
    this.context = context;
    this.page = page;
    this.url = url;
    this.log = [];
    this.cleanups = [];
    this.warnings = [];  // what the page wrote as console warnings and errors
  }

  /// Runs `fn` when the page closes (servers and files a test made).
  onClose(fn) {
    this.cleanups.push(fn);
  }

  /// Waits for the first frame of the page as it is now (after a reload the page made itself).
  async started(timeout = 60000) {
    await this.page.waitForFunction(() => window.Module && Module.qxFirstFrameMs > 0, null, { timeout });
  }

  /// The page's own card (a message over the game) with this id: its text, or null when hidden.
  async card(id) {
    return this.page.evaluate((i) => {
      const c = document.getElementById('qx-' + i);
      return c && c.style.display !== 'none' ? c.querySelector('.text').textContent : null;
    }, id);
  }

  /// Waits until the page's card `id` shows; returns its text.
  async cardShown(id, timeout = 10000) {
    await this.page.waitForSelector('#qx-' + id, { state: 'visible', timeout });
    return this.card(id);
  }

  /// Everything the game wrote lately has reached IndexedDB.
  async settled(timeout = 5000) {
    await this.page.waitForFunction(() => Module.qxStoreSettled() && Module.qxSyncs > 0, null, { timeout });
  }

  async load(reload = false) {
    if (reload) await this.page.reload();
    else await this.page.goto(this.url);
    // A page that dies while starting fails at once, with what killed it.
    const died = new Promise((_, reject) => this.page.once('pageerror', (e) => reject(new Error('the page died: ' + e.message))));
    await Promise.race([
      died,
      this.page.waitForFunction(() => window.Module && Module.qxFirstFrameMs > 0, null, { timeout: 60000 }),
    ]);
  }

  /// Runs QA lines in the live game; throws with the failure.
  async qa(text) {
    const err = await this.page.evaluate((t) => Module.ccall('qx_web_qa', 'string', ['string'], [t]), text);
    if (err) throw new Error(err);
  }

  /// Polls a QA check until it passes (real time goes by meanwhile).
  async until(check, timeoutMs = 10000) {
    const end = Date.now() + timeoutMs;
    let last = '';
    for (;;) {
      try {
        await this.qa(check);
        return;
      } catch (e) {
        last = e.message;
      }
      if (Date.now() > end) throw new Error('after ' + timeoutMs + ' ms: ' + last);
      await this.page.waitForTimeout(50);
    }
  }

  /// The target's centre on the page (CSS pixels).
  async point(target) {
    const r = await this.page.evaluate((t) => Module.ccall('qx_web_point', 'string', ['string'], [t]), target);
    if (r.startsWith('error')) throw new Error(target + ': ' + r);
    const [x, y] = r.split(' ').map(Number);
    return { x, y };
  }

  async touch(type, points) {
    await this.cdp.send('Input.dispatchTouchEvent', {
      type, touchPoints: points.map((p, i) => ({ x: p.x, y: p.y, id: p.id ?? i, radiusX: 4, radiusY: 4, force: 1 })),
    });
  }

  /// A finger taps the target, as a player's would (down, a few frames, up).
  async tap(target) {
    const p = await this.point(target);
    await this.touch('touchStart', [p]);
    await this.page.waitForTimeout(60);
    await this.touch('touchEnd', []);
    await this.page.waitForTimeout(60);
  }

  async motion(x, y, z) {
    await this.page.evaluate(({ x, y, z }) => window.dispatchEvent(new DeviceMotionEvent('devicemotion', {
      accelerationIncludingGravity: { x, y, z }, acceleration: { x: 0, y: 0, z: 0 }, interval: 16,
    })), { x, y, z });
  }

  async emptyMotion() {
    await this.page.evaluate(() => window.dispatchEvent(new DeviceMotionEvent('devicemotion', {})));
  }

  /// The tab goes to the background (another tab, the home screen) or comes back.
  async setHidden(hidden) {
    await this.page.evaluate((h) => {
      Object.defineProperty(document, 'hidden', { value: h, configurable: true });
      Object.defineProperty(document, 'visibilityState', { value: h ? 'hidden' : 'visible', configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
  }

  async tilt(beta, gamma) {
    await this.page.evaluate(([b, g]) => window.dispatchEvent(new DeviceOrientationEvent('deviceorientation', {
      alpha: 0, beta: b, gamma: g, absolute: false,
    })), [beta, gamma]);
  }

  async emptyTilt() {
    await this.page.evaluate(() => window.dispatchEvent(new DeviceOrientationEvent('deviceorientation', {})));
  }

  /// Share of distinct colours among sampled pixels of a screenshot (a blank page has one).
  async screenshotColours() {
    const png = await this.page.screenshot();
    const blank = await this.context.newPage();
    const colours = await blank.evaluate(async (b64) => {
      const img = new Image();
      img.src = 'data:image/png;base64,' + b64;
      await img.decode();
      const c = document.createElement('canvas');
      c.width = img.width;
      c.height = img.height;
      const ctx = c.getContext('2d');
      ctx.drawImage(img, 0, 0);
      const d = ctx.getImageData(0, 0, c.width, c.height).data;
      const seen = new Set();
      for (let i = 0; i < d.length; i += 4 * 97) seen.add((d[i] << 16) | (d[i + 1] << 8) | d[i + 2]);
      return seen.size;
    }, png.toString('base64'));
    await blank.close();
    return colours;
  }

  async close() {
    for (const fn of this.cleanups.splice(0)) await fn();
    await this.context.close();
  }
}

module.exports = { launch, persistentContext, GamePage, PHONE, DESKTOP, FAST_3G };
