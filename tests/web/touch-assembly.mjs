#!/usr/bin/env node
// The garage's assembly done by real touches: fingers put down, moved and lifted through the browser's own
// input (CDP Input.dispatchTouchEvent), not by the scenario runner's pointer. The game runs on its real
// clock as for a player; the test asks the page where things are and waits for what the game shows.
//   node tests/web/touch-assembly.mjs [--lang zh|en] [--screenshots DIR] [--site DIR]
import fs from 'node:fs';
import path from 'node:path';
import { defaultSite, launch, openGame, serve } from './browser.mjs';

const opts = { lang: 'en', site: defaultSite };
const argv = process.argv.slice(2);
for (let i = 0; i < argv.length; i++) {
  if (argv[i] === '--lang') opts.lang = argv[++i];
  else if (argv[i] === '--screenshots') opts.screenshots = argv[++i];
  else if (argv[i] === '--site') opts.site = argv[++i];
  else { console.error(`touch-assembly: unknown option ${argv[i]}`); process.exit(2); }
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const log = [];
const onLine = (line) => { log.push(line); console.log(line); };

async function query(page, kind, name) {
  return JSON.parse(await page.evaluate((k, n) => UTF8ToString(Module.ccall('dg_automation_query', 'number',
    ['string', 'string'], [k, n])), kind, name));
}

async function until(what, fn, timeoutMs = 60000) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const v = await fn();
    if (v) return v;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await sleep(100);
  }
}

const shown = (page, kind, name) => until(`${name} to be shown`, async () => {
  const q = await query(page, kind, name);
  return q.shown && q.onScreen ? q : null;
});

let step = 0;
function pass(text) { console.log(`touch step ${++step}: ${text}`); }

async function touch(cdp, type, points) {
  await cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points.map(([x, y], id) => ({ x, y, id, radiusX: 4, radiusY: 4, force: 1 })) });
}

async function tap(cdp, p) {
  await touch(cdp, 'touchStart', [[p.x, p.y]]);
  await sleep(80);
  await touch(cdp, 'touchEnd', []);
}

async function drag(cdp, from, to, seconds = 0.5) {
  const steps = 20;
  await touch(cdp, 'touchStart', [[from.x, from.y]]);
  await sleep(60);
  for (let i = 1; i <= steps; i++) {
    const t = i / steps;
    await touch(cdp, 'touchMove', [[from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t]]);
    await sleep((seconds * 1000) / steps);
  }
  await sleep(60);
  await touch(cdp, 'touchEnd', []);
}

async function dragPart(page, cdp, sprite, grid) {
  const from = await shown(page, 'sprite', sprite);
  const to = await shown(page, 'object', grid);
  await drag(cdp, from, to);
  pass(`dragged ${sprite} onto ${grid} (${from.x.toFixed(0)},${from.y.toFixed(0)} -> ${to.x.toFixed(0)},${to.y.toFixed(0)})`);
}

let status = 1;
const server = await serve(opts.site);
let session;
try {
  session = await launch();
  const page = await openGame(session.browser, server.url, { lang: opts.lang }, onLine);
  const cdp = await page.createCDPSession();
  await until('the game to start', () => page.evaluate(() => typeof Module !== 'undefined' && !!Module.calledRun), 120000);

  const start = await shown(page, 'object', 'StartBtn');
  await sleep(2500); // the title animation
  await tap(cdp, start);
  pass('tapped the start button');
  await shown(page, 'object', 'AssemblePanel');
  await shown(page, 'object', 'BodyTip');
  await sleep(500);
  await dragPart(page, cdp, 'Body02', 'BadyGrid');
  await shown(page, 'object', 'WhellLeftTipAni');
  await sleep(500);
  await dragPart(page, cdp, 'Wheel01', 'RightWhellGrid');
  await sleep(300);
  await dragPart(page, cdp, 'Wheel01', 'LeftWhellGrid');
  await shown(page, 'object', 'ArmTip');
  await sleep(500);
  await dragPart(page, cdp, 'Arm00', 'ArmGrid');
  await shown(page, 'object', 'SArmTip');
  await sleep(500);
  await dragPart(page, cdp, 'SArm00', 'SArmGrid');
  await shown(page, 'object', 'BucketTip');
  await sleep(500);
  if (opts.screenshots) {
    fs.mkdirSync(opts.screenshots, { recursive: true });
    await page.screenshot({ path: path.join(opts.screenshots, 'touch-assembly.png') });
  }
  await dragPart(page, cdp, 'Bucket02', 'BucketGrid');
  const wanted = 'assembled vehicle: Body02 Wheel01 Wheel01 Arm00 SArm00 Bucket02';
  await until(`the log line "${wanted}"`, async () => log.some((l) => l.includes(wanted)), 60000);
  pass('the vehicle is assembled');
  await shown(page, 'object', 'Level00/LevelSelectBtn');
  pass('the level selection is shown');
  if (opts.screenshots) await page.screenshot({ path: path.join(opts.screenshots, 'touch-levels.png') });
  const errors = log.filter((l) => l.startsWith('page error'));
  if (errors.length) throw new Error(errors[0]);
  status = 0;
  console.log('touch-assembly: passed');
} catch (e) {
  console.error(`touch-assembly: FAILED at step ${step + 1}: ${e.message}`);
} finally {
  if (session) await session.close();
  await server.close();
}
process.exit(status);
