#!/usr/bin/env node
// Makes the browser build's static folder, ready for any static host:
//   node make-site.js BUILD_DIR WEB_DIR OUT_DIR
// Every file but the page, the service worker and the manifest is named after its content
// (name.<12 hex>.ext), so a host may cache it for a year; each compressible file gets a brotli
// and a gzip copy beside it for hosts that serve those. The page learns the names and sizes
// (QX_FILES), the service worker the whole list (QX_BUILD): both parts of the program and both
// asset packages of one build.
// Icons for the home screen are drawn from the game's own pictures (the level button's tile with
// the thinking face) at 192 and 512 pixels, plain and maskable.
'use strict';
const fs = require('fs');
const path = require('path');
const crypto = require('crypto');
const zlib = require('zlib');
const { execFileSync } = require('child_process');

const [build, web, out] = process.argv.slice(2);
if (!out) {
  console.error('usage: make-site.js BUILD_DIR WEB_DIR OUT_DIR');
  process.exit(2);
}
const COMPRESSIBLE = /\.(html|js|wasm|data|webmanifest|json|svg)$/;

const hash = (data) => crypto.createHash('sha256').update(data).digest('hex').slice(0, 12);
const hashedName = (name, data) => {
  const ext = path.extname(name);
  return name.slice(0, name.length - ext.length) + '.' + hash(data) + ext;
};

fs.rmSync(out, { recursive: true, force: true });
fs.mkdirSync(out, { recursive: true });
const written = [];
function write(name, data) {
  fs.writeFileSync(path.join(out, name), data);
  written.push(name);
}

const files = {};  // plain name -> { url, size }
function addHashed(name, data) {
  const url = hashedName(name, data);
  write(url, data);
  files[name] = { url, size: data.length };
  return url;
}

for (const name of ['quandrix.js', 'quandrix.data']) addHashed(name, fs.readFileSync(path.join(build, name)));
// The program's first part, fetched before the first frame, and the rest of its code, fetched after
// it (split-wasm.sh); a build not cut in two has the whole program as quandrix.wasm. Both parts are
// named after their content and listed together below, so a page never runs one build's first part
// with another's second.
if (fs.existsSync(path.join(build, 'quandrix.primary.wasm'))) {
  addHashed('quandrix.wasm', fs.readFileSync(path.join(build, 'quandrix.primary.wasm')));
  addHashed('quandrix.deferred.wasm', fs.readFileSync(path.join(build, 'quandrix.deferred.wasm')));
} else {
  addHashed('quandrix.wasm', fs.readFileSync(path.join(build, 'quandrix.wasm')));
}
// The rest of the assets, fetched after the first frame (absent in a build that packs them all).
if (fs.existsSync(path.join(build, 'quandrix-rest.data'))) addHashed('quandrix-rest.data', fs.readFileSync(path.join(build, 'quandrix-rest.data')));

// Home-screen icons. A maskable icon may be cut to a circle: its picture keeps to the middle 80 %
// on a full-bleed background.
function iconSvg(maskable) {
  const tile = JSON.parse(fs.readFileSync(path.join(build, 'package/sprites/menus.json'), 'utf8')).menus_level_open.layers[0];
  const face = path.join(build, 'package/emoji/1F914.svg');
  // Without the vector emoji (a build offline) the tile keeps the button's own play triangle.
  const picture = fs.existsSync(face)
    ? fs.readFileSync(face, 'utf8').replace(/<\?xml[^>]*>/, '').replace('<svg ', '<svg x="96" y="96" width="320" height="320" ')
    : '<polygon points="190,130 190,382 380,256" fill="#ffffff"/>';
  const back = maskable
    ? `<rect width="512" height="512" fill="${tile.fill}"/>`
    : `<rect x="16" y="16" width="480" height="480" rx="112" fill="${tile.fill}" stroke="${tile.outline}" stroke-width="24"/>`;
  const inner = maskable ? `<g transform="translate(76.8 76.8) scale(0.7)">${picture}</g>` : picture;
  return `<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512">${back}${inner}</svg>`;
}
const icons = [];
const tmp = fs.mkdtempSync(path.join(build, 'icons-'));
for (const kind of ['any', 'maskable']) {
  const src = path.join(tmp, kind + '.svg');
  fs.writeFileSync(src, iconSvg(kind === 'maskable'));
  for (const side of [192, 512]) {
    const png = path.join(tmp, `${kind}-${side}.png`);
    execFileSync('rsvg-convert', ['-w', String(side), '-h', String(side), '-o', png, src]);
    const url = addHashed(`icon-${kind === 'any' ? '' : 'maskable-'}${side}.png`, fs.readFileSync(png));
    icons.push({ src: url, sizes: `${side}x${side}`, type: 'image/png', purpose: kind });
  }
}
fs.rmSync(tmp, { recursive: true, force: true });

const manifest = JSON.parse(fs.readFileSync(path.join(web, 'manifest.webmanifest'), 'utf8'));
manifest.icons = icons;
write('manifest.webmanifest', JSON.stringify(manifest, null, 2) + '\n');

const page = fs.readFileSync(path.join(web, 'index.html'), 'utf8')
  .replace('<link rel="icon" href="data:,">', `<link rel="icon" href="${files['icon-192.png'].url}">`)
  .replace('<script>', `<script>var QX_FILES = ${JSON.stringify(files)};</script>\n<script>`);
write('index.html', page);

// The build's id changes with any of its files, and with it the service worker's bytes, which is
// how the browser learns of a new build.
const listed = ['./', 'manifest.webmanifest', ...Object.values(files).map((f) => f.url)];
const id = hash(listed.join('\n') + page + JSON.stringify(manifest));
write('sw.js', `var QX_BUILD = ${JSON.stringify({ id, files: listed })};\n` + fs.readFileSync(path.join(web, 'sw.js'), 'utf8'));

let raw = 0, br = 0;
for (const name of written) {
  const data = fs.readFileSync(path.join(out, name));
  raw += data.length;
  if (!COMPRESSIBLE.test(name)) {
    br += data.length;
    continue;
  }
  const b = zlib.brotliCompressSync(data, { params: {
    [zlib.constants.BROTLI_PARAM_QUALITY]: 11, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: data.length } });
  const g = zlib.gzipSync(data, { level: 9 });
  if (b.length < data.length) fs.writeFileSync(path.join(out, name + '.br'), b);
  if (g.length < data.length) fs.writeFileSync(path.join(out, name + '.gz'), g);
  br += Math.min(b.length, data.length);
}
console.log(`site: ${out}: ${written.length} files, ${(raw / 1048576).toFixed(2)} MB, ${(br / 1048576).toFixed(2)} MB as brotli (build ${id})`);
