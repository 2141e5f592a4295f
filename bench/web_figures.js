// Figures of the browser build in headless Chromium: node web_figures.js URL BUILD_DIR
// download size (gzip -9 of every file the page loads), page load to first drawn frame, and
// the frame work of the falling apples (Level7) and of the still start screen.
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const { launch, GamePage } = require('../tests/web/page.js');

function stats(values) {
  const v = [...values].sort((a, b) => a - b);
  const at = (q) => v[Math.min(v.length - 1, Math.floor(q * v.length))];
  return { n: v.length, median: at(0.5), p95: at(0.95), max: v[v.length - 1] };
}
const ms = (x) => x.toFixed(2) + ' ms';

(async () => {
  const [url, build] = process.argv.slice(2);
  let raw = 0, gz = 0;
  for (const f of ['index.html', 'quandrix.js', 'quandrix.worker.js', 'quandrix.wasm', 'quandrix.data']) {
    const data = fs.readFileSync(path.join(build, f));
    const z = zlib.gzipSync(data, { level: 9 }).length;
    raw += data.length;
    gz += z;
    console.log(`download ${f}: ${(data.length / 1024).toFixed(0)} KB, gzipped ${(z / 1024).toFixed(0)} KB`);
  }
  console.log(`download total: ${(raw / 1048576).toFixed(2)} MB, gzipped ${(gz / 1048576).toFixed(2)} MB`);

  const browser = await launch();
  const firsts = [];
  for (let i = 0; i < 3; i++) {
    const g = await GamePage.open(browser, url);  // a fresh context: nothing cached
    firsts.push(await g.page.evaluate(() => Module.qxFirstFrameMs));
    await g.close();
  }
  console.log('page load to first frame: ' + firsts.map((x) => x.toFixed(0) + ' ms').join(', '));

  const g = await GamePage.open(browser, url);
  const frames = async (seconds) => {
    await g.page.evaluate(() => { Module.qxFrameTimes.length = 0; });
    const intervals = await g.page.evaluate((s) => new Promise((done) => {
      const out = [];
      let last = performance.now();
      const end = last + s * 1000;
      const tick = (t) => { out.push(t - last); last = t; if (t < end) requestAnimationFrame(tick); else done(out); };
      requestAnimationFrame(tick);
    }), seconds);
    const work = await g.page.evaluate(() => Module.qxFrameTimes.slice());
    return { work: stats(work), interval: stats(intervals.slice(1)) };
  };
  await g.page.waitForTimeout(1000);
  const still = await frames(2);
  console.log(`start screen (still): frame work median ${ms(still.work.median)}, p95 ${ms(still.work.p95)}`);
  await g.qa('open-level 7');
  await g.until('expect scene Level7');
  await g.page.waitForTimeout(300);
  const apples = await frames(4);
  console.log(`falling apples (Level7): frame work median ${ms(apples.work.median)}, p95 ${ms(apples.work.p95)}, ` +
              `max ${ms(apples.work.max)} over ${apples.work.n} frames; frame interval median ` +
              `${ms(apples.interval.median)}, p95 ${ms(apples.interval.p95)}`);
  await g.close();
  await browser.close();
})().catch((e) => { console.error(e); process.exit(1); });
