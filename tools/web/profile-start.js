#!/usr/bin/env node
// Lists the functions the program's second part takes (make web-profile):
//   node profile-start.js BUILD_DIR LIST
// Serves BUILD_DIR's static folder with the whole program counting the functions it runs
// (quandrix.instrumented.wasm, from split-wasm.sh) in place of the first part, plays a start in
// Chromium as a phone player would in the seconds before the rest of the code comes (the start
// screen, what the browser sends meanwhile, the first two levels by touch, a wrong answer, a hint,
// the back key, the menus of the start package, the other language), and writes to LIST the names
// of the functions that did not run, one a line, after a line saying how many did. Those named
// go to the second part; any other function, one added since, stays in the first.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { spawn, execFileSync } = require('child_process');
const { launch, GamePage } = require('../../tests/web/page.js');

const [build, list] = process.argv.slice(2);
if (!list) {
  console.error('usage: profile-start.js BUILD_DIR LIST');
  process.exit(2);
}
const ROOT = path.join(__dirname, '../..');
const FEATURES = ['--enable-exception-handling', '--enable-mutable-globals', '--enable-sign-ext'];

// The static folder, its first part swapped for the counting program and no second part.
function profileSite() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'qx-profile-'));
  fs.cpSync(path.join(build, 'site'), dir, { recursive: true });
  fs.rmSync(path.join(dir, 'sw.js'));  // nothing kept offline
  fs.copyFileSync(path.join(build, 'quandrix.instrumented.wasm'), path.join(dir, 'quandrix.instrumented.wasm'));
  const page = path.join(dir, 'index.html');
  const html = fs.readFileSync(page, 'utf8').replace(/var QX_FILES = (\{.*?\});/, (_, json) => {
    const files = JSON.parse(json);
    files['quandrix.wasm'] = { url: 'quandrix.instrumented.wasm', size: fs.statSync(path.join(dir, 'quandrix.instrumented.wasm')).size };
    delete files['quandrix.deferred.wasm'];
    return 'var QX_FILES = ' + JSON.stringify(files) + ';';
  });
  fs.writeFileSync(page, html);
  for (const f of ['index.html.br', 'index.html.gz']) fs.rmSync(path.join(dir, f), { force: true });
  return dir;
}

async function serve(dir) {
  const server = spawn('python3', [path.join(ROOT, 'tools/web/serve.py'), '--dir', dir, '--port', '0', '--quiet'], { stdio: ['ignore', 'pipe', 'inherit'] });
  const url = await new Promise((ok, fail) => {
    let out = '';
    server.stdout.on('data', (d) => {
      out += d;
      const m = out.match(/served at (http\S+)/);
      if (m) ok(m[1].replace(/\/?$/, '/'));
    });
    server.on('exit', (code) => fail(new Error('serve.py stopped: ' + code)));
  });
  return { server, url };
}

// What a player does in the first seconds: every step a real touch or key where the page has one.
async function play(g) {
  await g.page.waitForTimeout(1500);  // the start screen's own motion
  // What the browser may send at any time: the screen's size changing (the browser's bars), the tab
  // hidden and shown, the phone's motion and tilt, focus going and coming.
  await g.page.setViewportSize({ width: 360, height: 640 });
  await g.page.waitForTimeout(300);
  await g.page.setViewportSize({ width: 390, height: 844 });
  await g.page.waitForTimeout(300);
  await g.setHidden(true);
  await g.page.waitForTimeout(300);
  await g.setHidden(false);
  await g.motion(0, 9.8, 0);
  await g.tilt(10, 5);
  await g.page.evaluate(() => { window.dispatchEvent(new Event('blur')); window.dispatchEvent(new Event('focus')); });
  await g.page.waitForTimeout(300);
  await g.tap('readyButton');
  await g.until('expect scene Level0');
  await g.page.waitForTimeout(500);
  await g.tap('fil');  // a wrong answer first
  await g.page.waitForTimeout(1200);
  await g.tap('hintButton');
  await g.page.waitForTimeout(500);
  await g.tap('hintOkButton');
  await g.page.waitForTimeout(500);
  await g.tap('aslan');
  await g.until('expect scene NextLevel', 5000);
  await g.page.waitForTimeout(500);
  await g.tap('nextButton');
  await g.until('expect scene Level1');
  for (const key of ['numpadButtons[1]', 'okButton', 'clearButton', 'numpadButtons[4]', 'numpadButtons[0]', 'okButton']) {
    await g.tap(key);
    await g.page.waitForTimeout(key === 'okButton' ? 1300 : 150);
  }
  await g.until('expect scene NextLevel', 5000);
  await g.page.waitForTimeout(500);
  await g.page.keyboard.press('Escape');
  await g.page.waitForTimeout(500);
  await g.page.goBack();
  await g.page.waitForTimeout(500);
  // The menus of the start package.
  await g.qa('open-menu settings');
  await g.page.waitForTimeout(700);
  await g.tap('turkishButton');
  await g.page.waitForTimeout(500);
  await g.tap('englishButton');
  await g.page.waitForTimeout(500);
  await g.tap('closeButton');
  await g.page.waitForTimeout(500);
  for (const menu of ['levels', 'settings', 'shop']) {
    await g.qa('open-menu ' + menu);
    await g.page.waitForTimeout(700);
    await g.tap('closeButton');
    await g.page.waitForTimeout(500);
  }
}

(async () => {
  const dir = profileSite();
  const { server, url } = await serve(dir);
  const browser = await launch();
  let names, ran;
  try {
    const g = await GamePage.open(browser, url);
    await play(g);
    if (g.log.some((l) => /^page error/.test(l))) throw new Error(g.log.filter((l) => /^page error/.test(l)).join('\n'));
    // The counts, written past the program's heap into memory grown for them.
    const profile = await g.page.evaluate(() => {
      const exports = Module.asm;
      const memory = Object.values(exports).find((v) => v instanceof WebAssembly.Memory);
      const at = memory.buffer.byteLength, size = 1 << 20;
      memory.grow(size >> 16);
      const n = exports.__write_profile(at, size);
      const bytes = new Uint8Array(memory.buffer, at, n);
      let s = '';
      for (let i = 0; i < n; i++) s += String.fromCharCode(bytes[i]);
      return btoa(s);
    });
    await g.close();
    const work = fs.mkdtempSync(path.join(os.tmpdir(), 'qx-split-'));
    fs.writeFileSync(path.join(work, 'start.prof'), Buffer.from(profile, 'base64'));
    const out = execFileSync('wasm-split', [...FEATURES, '--split', '--profile=' + path.join(work, 'start.prof'), '-v',
      path.join(build, 'quandrix.wasm'), '-o1', path.join(work, 'a.wasm'), '-o2', path.join(work, 'b.wasm')], { encoding: 'utf8', maxBuffer: 1 << 28 });
    const listed = (what) => {
      const line = out.split('\n').find((l) => l.startsWith(what + ' functions: '));
      if (!line) throw new Error('wasm-split listed no functions it is ' + what.toLowerCase());
      return line.slice(what.length + ' functions: '.length).split(', ').filter(Boolean).sort();
    };
    ran = listed('Keeping').length;
    names = listed('Splitting out');
    fs.rmSync(work, { recursive: true, force: true });
  } finally {
    await browser.close();
    server.kill();
    fs.rmSync(dir, { recursive: true, force: true });
  }
  fs.writeFileSync(list, `# the start ran ${ran} functions of ${ran + names.length}; these ${names.length} it did not run\n` +
                   names.join('\n') + '\n');
  console.log(`profile-start: the start ran ${ran} functions; the ${names.length} others listed in ${list}`);
})().catch((e) => { console.error(e); process.exit(1); });
