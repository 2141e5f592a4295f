// The browser build played end to end in headless Chromium: node e2e.js URL [NAME...]
const { launch, GamePage } = require('./page.js');

const G = 9.80665;
const tests = [];
const test = (name, fn) => tests.push({ name, fn });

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

test('a rewarded video, run by worker threads, pays 25 coins', async (g) => {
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
      g = await GamePage.open(browser, url);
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
