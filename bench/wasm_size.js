// What a wasm holds: node wasm_size.js FILE.wasm [SYMBOLS.tsv] [--top N | --all]
// Section sizes; with a name section (the game's link line again with --profiling-funcs
// -Wl,--no-demangle) also the code by library and the largest functions, raw and as brotli.
// SYMBOLS.tsv maps a symbol to the library defining it, one "library<TAB>symbol" a line, e.g.
//   for a in build-web/*.a build-web/deps/prefix/lib/*.a; do llvm-nm --defined-only $a |
//     awk -v n=$(basename $a .a) 'NF==3 && $2 ~ /[TtWw]/ {print n "\t" $3}'; done >symbols.tsv
// Without it only header-only code is told apart (nlohmann-json, std templates).
const fs = require('fs');
const zlib = require('zlib');
const { execFileSync } = require('child_process');

const args = process.argv.slice(2);
const top = args.includes('--top') ? Number(args[args.indexOf('--top') + 1]) : 40;
const all = args.includes('--all'); // every function, for grep
const [file, symbolsFile] = args.filter((a, i) => !a.startsWith('--') && args[i - 1] !== '--top');
const buf = fs.readFileSync(file);
let pos = 8;
const leb = () => {
  let v = 0, shift = 0, b;
  do {
    b = buf[pos++];
    v += (b & 0x7f) * 2 ** shift;
    shift += 7;
  } while (b & 0x80);
  return v;
};
const str = () => {
  const n = leb();
  const s = buf.toString('utf8', pos, pos + n);
  pos += n;
  return s;
};
const br = (b) => zlib.brotliCompressSync(b, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
const kb = (x) => (x / 1024).toFixed(1).padStart(8);
const SECTION = ['custom', 'type', 'import', 'function', 'table', 'memory', 'global', 'export', 'start', 'element',
                 'code', 'data', 'datacount', 'tag'];

const sections = [];
let importedFuncs = 0;
const bodies = []; // [start, end] of each defined function's body
const names = new Map();
while (pos < buf.length) {
  const id = buf[pos++];
  const size = leb();
  const start = pos, end = pos + size;
  let name = SECTION[id] || `#${id}`;
  if (id === 0) name = 'custom ' + str();
  sections.push({ name, size: end - start + 1, bytes: buf.subarray(start, end) });
  if (id === 2) {
    for (let n = leb(), i = 0; i < n; i++) {
      str(), str();
      const kind = buf[pos++];
      if (kind === 0) leb(), importedFuncs++;
      else if (kind === 1) buf[pos++], leb() & 1 ? (leb(), leb()) : leb();
      else if (kind === 2) leb() & 1 ? (leb(), leb()) : leb();
      else if (kind === 3) pos += 2;
      else if (kind === 4) pos++, leb();
    }
  } else if (id === 10) {
    for (let n = leb(), i = 0; i < n; i++) {
      const len = leb();
      bodies.push([pos, pos + len]);
      pos += len;
    }
  } else if (name === 'custom name') {
    while (pos < end) {
      const sub = buf[pos++];
      const subEnd = leb() + pos;
      if (sub === 1)
        for (let n = leb(), i = 0; i < n; i++) {
          const idx = leb();
          names.set(idx, str());
        }
      pos = subEnd;
    }
  }
  pos = end;
}

const total = buf.length;
console.log(`${file}: ${kb(total)} KB, brotli ${kb(br(buf))} KB`);
console.log('sections (KB raw, KB brotli):');
for (const s of sections) console.log(`  ${s.name.padEnd(28)} ${kb(s.size)} ${kb(br(s.bytes))}`);
if (!names.size) process.exit(0);

const owner = new Map();
if (symbolsFile)
  for (const line of fs.readFileSync(symbolsFile, 'utf8').split('\n')) {
    const [lib, sym] = line.split('\t');
    if (sym && !owner.has(sym)) owner.set(sym, lib);
  }
const funcs = bodies.map(([a, b], i) => ({ name: names.get(i + importedFuncs) || `f${i}`, bytes: buf.subarray(a, b) }));
const demangled = execFileSync('llvm-cxxfilt', { input: funcs.map((f) => f.name).join('\n'), maxBuffer: 1 << 28 })
  .toString().split('\n');
funcs.forEach((f, i) => (f.pretty = demangled[i] || f.name));
// Header-only code lands in whichever object used it: name it by what it is.
const kind = (f) => {
  if (/nlohmann/.test(f.pretty)) return 'nlohmann-json (templates)';
  if (/^(std::|void std::|bool std::)/.test(f.pretty) || /std::__2::/.test(f.pretty.split('(')[0]))
    return (owner.get(f.name) || 'game') + ': std templates';
  return owner.get(f.name) || 'other';
};
const groups = new Map();
for (const f of funcs) {
  const g = kind(f);
  if (!groups.has(g)) groups.set(g, []);
  groups.get(g).push(f);
}
const codeTotal = funcs.reduce((n, f) => n + f.bytes.length, 0);
console.log(`\ncode by library: ${funcs.length} functions, ${kb(codeTotal)} KB (KB raw, KB brotli alone, functions)`);
const rows = [...groups].map(([g, fs]) => ({ g, raw: fs.reduce((n, f) => n + f.bytes.length, 0), fs }));
rows.sort((a, b) => b.raw - a.raw);
for (const r of rows)
  console.log(`  ${r.g.padEnd(36)} ${kb(r.raw)} ${kb(br(Buffer.concat(r.fs.map((f) => f.bytes))))} ${String(r.fs.length).padStart(6)}`);
console.log(`\nthe ${top} largest functions (KB raw):`);
for (const f of [...funcs].sort((a, b) => b.bytes.length - a.bytes.length).slice(0, all ? funcs.length : top))
  console.log(`  ${kb(f.bytes.length)}  ${kind(f).padEnd(24).slice(0, 24)}  ${f.pretty.slice(0, 110)}`);
