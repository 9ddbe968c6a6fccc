#!/usr/bin/env node
// Figures of the browser version in headless Chromium (build-web/site), each beside the desktop's figure
// taken in the same run, interleaved:
//  - the first download: what a first visit fetches, gzip-compressed as a web server sends it;
//  - time from the page starting to load to the first frame of the start screen (a fresh profile each
//    time, so a first visit), beside the desktop's process start to its first frame
//    (`digger-garage --bench-start`, a fresh data folder each time);
//  - the drawn frame of the first level at 1920x1080: main-thread time per frame in the page while the
//    vehicle drives, beside the desktop's drawn level frame in the software renderer at the same size
//    (`digger-garage --bench`).
//   node bench/web-measure.mjs [--site DIR] [--runs N] [--game BINARY]
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { defaultSite, gameUrl, launch, openGame, repoRoot, serve, waitForExit } from '../tests/web/browser.mjs';

const opts = { site: defaultSite, runs: 5, game: path.join(repoRoot, 'build', 'digger-garage') };
const argv = process.argv.slice(2);
for (let i = 0; i < argv.length; i++) {
  if (argv[i] === '--site') opts.site = argv[++i];
  else if (argv[i] === '--runs') opts.runs = Number(argv[++i]);
  else if (argv[i] === '--game') opts.game = argv[++i];
  else { console.error(`web-measure: unknown option ${argv[i]}`); process.exit(2); }
}
const median = (a) => { const s = [...a].sort((x, y) => x - y); return s[Math.floor(s.length / 2)]; };
const pct = (a, p) => { const s = [...a].sort((x, y) => x - y); return s[Math.min(s.length - 1, Math.floor(s.length * p))]; };
const list = (a, digits = 0) => a.map((v) => v.toFixed(digits)).join(', ');

// The desktop game, headless, with the environment the tests give it.
function desktop(args) {
  return execFileSync(opts.game, args, {
    encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'], maxBuffer: 64 << 20,
    env: { ...process.env, SDL_VIDEODRIVER: 'offscreen', SDL_AUDIODRIVER: 'dummy' },
  });
}
const boldNumber = (text, label) => {
  const line = text.split('\n').find((l) => l.includes(label));
  const m = line && /\*\*(\d+(?:\.\d+)?)\*\*/.exec(line);
  return m ? Number(m[1]) : NaN;
};

// The first download: every file of the site but the service worker's own later fetches (it caches the
// same files), gzip -9 as a server would send them.
let raw = 0, gz = 0;
const parts = [];
for (const f of fs.readdirSync(opts.site).sort()) {
  const bytes = fs.readFileSync(path.join(opts.site, f));
  const z = zlib.gzipSync(bytes, { level: 9 }).length;
  raw += bytes.length;
  gz += z;
  parts.push(`${f} ${(z / 1e6).toFixed(2)}`);
}
console.log(`first download: ${(gz / 1e6).toFixed(2)} MB compressed (${(raw / 1e6).toFixed(2)} MB raw): ${parts.join(', ')}`);

const server = await serve(opts.site);
try {
  const page = [], native = [];
  for (let i = 0; i < opts.runs; i++) {
    const s = await launch();
    try {
      const p = await openGame(s.browser, server.url, { lang: 'en' }, () => {});
      await p.waitForFunction('window.dgFirstFrameMs !== undefined', { timeout: 120000 });
      page.push(await p.evaluate('window.dgFirstFrameMs'));
    } finally {
      await s.close();
    }
    native.push(boldNumber(desktop(['--bench-start', '--lang', 'en']), 'process start to the first frame'));
  }
  console.log(`page load to the first frame of the start screen: median ${median(page).toFixed(0)} ms (${list(page)}); ` +
    `desktop process start to its first frame, same run: median ${median(native).toFixed(0)} ms (${list(native)})`);

  // The level at 1920x1080: the vehicle drives right for 8 s of game time after the scene settled.
  const width = 1920, height = 1080;
  server.extra.set('/__scenario/level1-drive.scn', 'frames 30\nhold 1700 600 8\n');
  const s = await launch({ width, height });
  let times, intervals;
  try {
    const p = await openGame(s.browser, server.url, { lang: 'en', scene: 'FirstBattleScene', scenario: '/__scenario/level1-drive.scn' },
      (line) => { if (line.startsWith('page error')) console.error(line); }, { width, height });
    await p.waitForFunction('typeof Module !== "undefined" && Module.calledRun', { timeout: 120000, polling: 100 });
    // Count from the hold on: the frames before it build and settle the scene.
    await p.waitForFunction('Module._dg_game_frames() >= 30', { timeout: 120000, polling: 50 });
    await p.evaluate(() => {
      Module._dg_frame_times_reset();
      // The page's frame intervals too: the main thread's time leaves out the drawing that the browser's
      // GPU process does after it.
      window.dgIntervals = [];
      let last = performance.now();
      const tick = (t) => { window.dgIntervals.push(t - last); last = t; if (window.dgExitCode === undefined) requestAnimationFrame(tick); };
      requestAnimationFrame(tick);
    });
    const code = await waitForExit(p, 900000);
    intervals = (await p.evaluate(() => window.dgIntervals)).slice(1);
    if (code !== 0) throw new Error(`the drive in the level ended with ${code}`);
    times = await p.evaluate(() => {
      const max = 8192, ptr = Module._malloc(max * 4);
      const n = Module._dg_frame_times(ptr, max);
      const out = Array.from(HEAPF32.subarray(ptr >> 2, (ptr >> 2) + n));
      Module._free(ptr);
      return out;
    });
  } finally {
    await s.close();
  }
  const bench = desktop(['--bench']);
  const row = bench.split('\n').find((l) => /^\| *FirstBattleScene/.test(l) && l.includes('|'));
  console.log(`level 1 drawn frame at ${width}x${height} in the page (main thread, ${times.length} frames): median ` +
    `${median(times).toFixed(2)} ms, 90th percentile ${pct(times, 0.9).toFixed(2)} ms`);
  console.log(`  frame interval in the page (requestAnimationFrame, ${intervals.length} frames): median ` +
    `${median(intervals).toFixed(2)} ms, 90th percentile ${pct(intervals, 0.9).toFixed(2)} ms`);
  console.log(`desktop --bench, same run (software renderer, ${width}x${height}), its FirstBattleScene rows under their headers:`);
  const lines = bench.split('\n');
  lines.forEach((l, i) => {
    if (!/^\| *FirstBattleScene/.test(l)) return;
    let h = i;
    while (h > 0 && lines[h - 1].startsWith('|')) h--;
    console.log(`  ${lines[h]}\n  ${l}`);
  });
  if (!row) console.log('  (no FirstBattleScene row in the --bench report)');
} finally {
  await server.close();
}
