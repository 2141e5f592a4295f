// Figures of the browser build in headless Chromium: node web_figures.js URL SITE_DIR OUT_DIR
// - the static folder's files, raw and as brotli;
// - bytes sent before the first frame, and the first frame (performance.mark('first-frame')) from
//   an empty cache: unthrottled, and on Fast 3G (150 ms round trip, 1.6 Mbit/s down, 750 kbit/s up),
//   with when the rest of the code and of the files came after it;
// - a second visit on Fast 3G, a start with no network, a start inside another site's frame;
// - the frame work of the still start screen and of the falling apples (Level7), also at 4x CPU;
// - OUT_DIR/install-icon.png: the home-screen icon as an install prompt shows it (48 px).
const fs = require('fs');
const http = require('http');
const path = require('path');
const { launch, GamePage } = require('../tests/web/page.js');

function stats(values) {
  const v = [...values].sort((a, b) => a - b);
  const at = (q) => v[Math.min(v.length - 1, Math.floor(q * v.length))];
  return { n: v.length, median: at(0.5), p95: at(0.95), max: v[v.length - 1] };
}
const ms = (x) => x.toFixed(2) + ' ms';
const s = (x) => (x / 1000).toFixed(2) + ' s';
const kb = (x) => (x / 1024).toFixed(0) + ' KB';
const FAST_3G = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 };
const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// When the page marked its first frame (ms since its navigation), and the bytes it had received by then.
async function firstFrame(page, frame) {
  const f = frame || page;
  await f.waitForFunction(() => performance.getEntriesByName('first-frame').length > 0, null, { timeout: 180000, polling: 50 });
  return f.evaluate(() => {
    const at = performance.getEntriesByName('first-frame')[0].startTime;
    const nav = performance.getEntriesByType('navigation')[0];
    let bytes = nav ? nav.transferSize : 0;
    for (const r of performance.getEntriesByType('resource')) if (r.responseEnd <= at) bytes += r.transferSize;
    return { at, bytes };
  });
}

async function visit(browser, url, { network, cpu } = {}) {
  const context = await browser.newContext(PHONE);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  if (network) await cdp.send('Network.emulateNetworkConditions', network);
  if (cpu) await cdp.send('Emulation.setCPUThrottlingRate', { rate: cpu });
  await page.goto(url);
  const first = await firstFrame(page);
  return { context, page, cdp, first };
}

(async () => {
  const [url, site, out] = process.argv.slice(2);
  fs.mkdirSync(out, { recursive: true });
  let raw = 0, br = 0;
  for (const f of fs.readdirSync(site).filter((n) => !/\.(br|gz)$/.test(n)).sort()) {
    const size = fs.statSync(path.join(site, f)).size;
    const b = fs.existsSync(path.join(site, f + '.br')) ? fs.statSync(path.join(site, f + '.br')).size : size;
    raw += size;
    br += b;
    console.log(`file ${f}: ${kb(size)}, brotli ${kb(b)}`);
  }
  console.log(`files in all: ${(raw / 1048576).toFixed(2)} MB, as brotli ${(br / 1048576).toFixed(2)} MB`);

  const browser = await launch();
  const plain = [];
  for (let i = 0; i < 3; i++) {
    const v = await visit(browser, url);
    plain.push(v.first);
    await v.context.close();
  }
  console.log('first frame, empty cache, unthrottled: ' + plain.map((f) => s(f.at)).join(', ') +
              '; sent before it: ' + plain.map((f) => kb(f.bytes)).join(', '));

  // Fast 3G from an empty cache, several times (each its own profile); the last one goes on to the
  // second visit and the start with no network.
  const FAST_RUNS = 3;
  const slows = [];
  let slow;
  for (let i = 0; i < FAST_RUNS; i++) {
    slow = await visit(browser, url, { network: FAST_3G });
    // When the rest of the code and the rest of the files were in, after the first frame.
    slow.later = await slow.page.evaluate(() => new Promise((done) => {
      const first = performance.getEntriesByName('first-frame')[0].startTime;
      const check = () => {
        const code = performance.getEntriesByName('second-part')[0];
        const rest = performance.getEntriesByType('resource').find((r) => /quandrix-rest\./.test(r.name) && r.responseEnd > 0);
        if ((code || !QX_FILES['quandrix.deferred.wasm']) && rest) done({ code: code ? code.startTime - first : 0, rest: rest.responseEnd - first });
        else setTimeout(check, 50);
      };
      check();
    }));
    slows.push(slow);
    if (i < FAST_RUNS - 1) await slow.context.close();
  }
  const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
  console.log(`first frame, empty cache, Fast 3G: ${slows.map((v) => s(v.first.at)).join(', ')} (median ${s(median(slows.map((v) => v.first.at)))});` +
              ` sent before it: ${slows.map((v) => kb(v.first.bytes)).join(', ')}`);
  console.log(`after the first frame on Fast 3G, the rest of the code in: ${slows.map((v) => s(v.later.code)).join(', ')};` +
              ` the rest of the files: ${slows.map((v) => s(v.later.rest)).join(', ')}`);
  await slow.page.evaluate(() => navigator.serviceWorker.ready);
  await slow.page.waitForFunction(() => navigator.serviceWorker.controller, null, { timeout: 120000 });
  await slow.page.reload();
  const second = await firstFrame(slow.page);
  console.log(`second visit, Fast 3G: ${s(second.at)}; sent before it: ${kb(second.bytes)}`);
  await slow.context.setOffline(true);
  await slow.page.reload();
  const offline = await firstFrame(slow.page);
  console.log(`start with no network: ${s(offline.at)}`);
  await slow.context.close();

  // A game portal on another origin showing the game in a frame.
  const body = `<!doctype html><body style="margin:0"><iframe src="${url}" style="width:390px;height:844px;border:0"></iframe>`;
  const portal = http.createServer((_, res) => res.end(body));
  await new Promise((ok) => portal.listen(0, '127.0.0.1', ok));
  const context = await browser.newContext(PHONE);
  const page = await context.newPage();
  await page.goto(`http://localhost:${portal.address().port}/`);
  let frame;
  while (!(frame = page.frames().find((f) => f.url().startsWith(url)))) await page.waitForTimeout(20);
  const framed = await firstFrame(page, frame);
  console.log(`first frame inside another site's frame (no isolation headers): ${s(framed.at)}` +
              ` (crossOriginIsolated: ${await frame.evaluate(() => window.crossOriginIsolated)})`);
  await context.close();
  portal.close();

  // The install prompt's icon: the manifest's 192 px icon at the prompt's 48 CSS px.
  const iconPage = await (await browser.newContext(PHONE)).newPage();
  await iconPage.goto(url);
  const icon = await iconPage.evaluate(async () => {
    const m = await (await fetch('manifest.webmanifest')).json();
    return { name: m.name, src: new URL(m.icons.find((i) => i.sizes === '192x192' && i.purpose === 'any').src, location.href).href };
  });
  await iconPage.setContent(`<body style="margin:0;background:#fff;font:16px sans-serif">
    <div style="display:flex;align-items:center;gap:16px;padding:16px;border-bottom:1px solid #ddd">
    <img src="${icon.src}" style="width:48px;height:48px"><div><b>Install app?</b><br>${icon.name}<br>
    <span style="color:#666">${new URL(url).host}</span></div></div>`);
  await iconPage.waitForTimeout(300);
  await iconPage.screenshot({ path: path.join(out, 'install-icon.png'), clip: { x: 0, y: 0, width: 390, height: 90 } });
  console.log('install prompt icon: ' + path.join(out, 'install-icon.png'));
  await iconPage.context().close();

  const g = await GamePage.open(browser, url);
  const frames = async (seconds) => {
    await g.page.evaluate(() => { Module.qxFrameTimes.length = 0; });
    const intervals = await g.page.evaluate((sec) => new Promise((done) => {
      const got = [];
      let last = performance.now();
      const end = last + sec * 1000;
      const tick = (t) => { got.push(t - last); last = t; if (t < end) requestAnimationFrame(tick); else done(got); };
      requestAnimationFrame(tick);
    }), seconds);
    const work = await g.page.evaluate(() => Module.qxFrameTimes.slice());
    return { work: stats(work), interval: stats(intervals.slice(1)) };
  };
  const report = (what, f) => console.log(`${what}: frame work median ${ms(f.work.median)}, p95 ${ms(f.work.p95)}, ` +
    `max ${ms(f.work.max)} over ${f.work.n} frames; frame interval median ${ms(f.interval.median)}, p95 ${ms(f.interval.p95)}`);
  await g.page.waitForTimeout(1000);
  report('start screen (still)', await frames(2));
  await g.qa('open-level 7');
  await g.until('expect scene Level7');
  await g.page.waitForTimeout(300);
  report('falling apples (Level7)', await frames(4));
  await g.cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
  // Several runs: at 4x the figure follows the machine's load.
  for (let i = 0; i < 3; i++) {
    console.log(`machine load: ${require('os').loadavg().map((x) => x.toFixed(2)).join(' ')}`);
    await g.qa('open-level 7');
    await g.until('expect scene Level7');
    await g.page.waitForTimeout(300);
    report('falling apples (Level7) at 4x CPU', await frames(4));
  }
  await g.close();
  await browser.close();
})().catch((e) => { console.error(e); process.exit(1); });
