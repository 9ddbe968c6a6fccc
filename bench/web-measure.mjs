#!/usr/bin/env node
// Figures of the browser version in headless Chromium (build-web/site), to set beside the desktop's
// `digger-garage --bench` from the same run:
//  - time from the page starting to load to the first frame of the start screen (a fresh profile each
//    time, so a first visit; median of 3);
//  - main-thread time per frame in the first level, median and 90th percentile, over level1-win's level
//    part (the scenario clock steps one frame per browser frame).
//   node bench/web-measure.mjs [--site DIR]
import fs from 'node:fs';
import path from 'node:path';
import { defaultSite, gameUrl, launch, openGame, repoRoot, serve, waitForExit } from '../tests/web/browser.mjs';

const site = process.argv[2] === '--site' ? process.argv[3] : defaultSite;
const median = (a) => { const s = [...a].sort((x, y) => x - y); return s[Math.floor(s.length / 2)]; };
const pct = (a, p) => { const s = [...a].sort((x, y) => x - y); return s[Math.min(s.length - 1, Math.floor(s.length * p))]; };

const server = await serve(site);
try {
  const firstFrames = [];
  for (let i = 0; i < 3; i++) {
    const s = await launch();
    try {
      const page = await openGame(s.browser, server.url, { lang: 'en' }, () => {});
      await page.waitForFunction('window.dgFirstFrameMs !== undefined', { timeout: 120000 });
      firstFrames.push(await page.evaluate('window.dgFirstFrameMs'));
    } finally {
      await s.close();
    }
  }
  console.log(`page load to the first frame of the start screen: median ${median(firstFrames).toFixed(0)} ms ` +
    `(${firstFrames.map((v) => v.toFixed(0)).join(', ')})`);

  const text = fs.readFileSync(path.join(repoRoot, 'tests/e2e/level1-win.scn'), 'utf8').split('\n').slice(1).join('\n');
  server.extra.set('/__scenario/level1.scn', text);
  const s = await launch();
  try {
    let page;
    let times = null;
    const reading = [];
    const onLine = (line) => {
      if (!page) return;
      if (line.includes('scene "FirstBattleScene" loaded')) reading.push(page.evaluate(() => Module._dg_frame_times_reset()));
      if (line.includes('tap-object SettlementPanel/BackBtn'))
        reading.push(page.evaluate(() => {
          const max = 8192, p = Module._malloc(max * 4);
          const n = Module._dg_frame_times(p, max);
          const out = Array.from(HEAPF32.subarray(p >> 2, (p >> 2) + n));
          Module._free(p);
          return out;
        }).then((t) => { times = t; }));
    };
    page = await s.browser.newPage();
    await page.setViewport({ width: 1280, height: 720, deviceScaleFactor: 1 });
    page.on('console', (m) => onLine(m.text()));
    await page.goto(gameUrl(server.url, { scenario: '/__scenario/level1.scn', lang: 'en' }));
    const code = await waitForExit(page, 900000);
    await Promise.all(reading);
    if (code !== 0 || !times) throw new Error(`level1-win ended with ${code}`);
    console.log(`level 1 frame (main thread, ${times.length} frames): median ${median(times).toFixed(2)} ms, ` +
      `90th percentile ${pct(times, 0.9).toFixed(2)} ms`);
  } finally {
    await s.close();
  }
} finally {
  await server.close();
}
