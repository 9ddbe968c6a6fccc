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

async function until(what, fn, timeoutMs = 180000) {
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

const gameTime = (page) => page.evaluate(() => Module._dg_game_time());
const gameFrames = (page) => page.evaluate(() => Module._dg_game_frames());
// Waits for `seconds` of the game's clock, however fast the machine draws.
async function gameSleep(page, seconds) {
  const end = (await gameTime(page)) + seconds;
  await until(`${seconds} s of game time`, async () => (await gameTime(page)) >= end, 120000);
}
async function nextFrames(page, n = 1) {
  const end = (await gameFrames(page)) + n;
  await until(`${n} frames`, async () => (await gameFrames(page)) >= end, 60000);
}

// The garage's hint for the next part is up (active; it need not be on the screen).
const hint = (page, name) => until(`the hint ${name}`, async () => (await query(page, 'object', name)).found);

// A finger can take a part only once the garage takes touches again (its mask, up while the part list
// slides to the next page, is gone) and the part stands still under it.
async function settled(page, kind, name) {
  let last = null, still = 0;
  return until(`${name} to stand still with the part list free`, async () => {
    await nextFrames(page, 1);
    const masked = (await query(page, 'object', 'AssemblePanel/MaskImg')).found;
    const q = await query(page, kind, name);
    const same = last && q.shown && q.onScreen && Math.abs(q.x - last.x) < 0.5 && Math.abs(q.y - last.y) < 0.5;
    last = q;
    still = !masked && same ? still + 1 : 0;
    return still >= 3 ? q : null;
  });
}

let step = 0;
function pass(text) { console.log(`touch step ${++step}: ${text}`); }

async function touch(cdp, type, points) {
  await cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points.map(([x, y], id) => ({ x, y, id, radiusX: 4, radiusY: 4, force: 1 })) });
}

async function tap(page, cdp, p) {
  await touch(cdp, 'touchStart', [[p.x, p.y]]);
  await nextFrames(page, 3);
  await touch(cdp, 'touchEnd', []);
  await nextFrames(page, 2);
}

// A finger put down, moved in 20 steps with a game frame after each, and lifted.
async function drag(page, cdp, from, to) {
  const steps = 20;
  await touch(cdp, 'touchStart', [[from.x, from.y]]);
  await nextFrames(page, 3);
  for (let i = 1; i <= steps; i++) {
    const t = i / steps;
    await touch(cdp, 'touchMove', [[from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t]]);
    await nextFrames(page, 1);
  }
  await nextFrames(page, 3);
  await touch(cdp, 'touchEnd', []);
  await nextFrames(page, 2);
}

// Drags a part of the list onto its slot, then waits for what the garage shows when the slot took it
// (`took`: a description and a check).
async function dragPart(page, cdp, sprite, grid, [what, took]) {
  const from = await settled(page, 'sprite', sprite);
  const to = await settled(page, 'object', grid);
  await drag(page, cdp, from, to);
  try {
    await until(what, took, 20000);
  } catch {
    throw new Error(`${sprite} dropped on ${grid} (${from.x.toFixed(0)},${from.y.toFixed(0)} -> ` +
      `${to.x.toFixed(0)},${to.y.toFixed(0)}) was not taken: no ${what}`);
  }
  pass(`dragged ${sprite} onto ${grid}: ${what}`);
}
const hintGone = (page, name) => [`end of the hint ${name}`, async () => !(await query(page, 'object', name)).found];
const hintUp = (page, name) => [`hint ${name}`, async () => (await query(page, 'object', name)).found];

let status = 1;
const server = await serve(opts.site);
let session;
try {
  session = await launch();
  const page = await openGame(session.browser, server.url, { lang: opts.lang }, onLine);
  const cdp = await page.createCDPSession();
  await until('the game to start', () => page.evaluate(() => typeof Module !== 'undefined' && !!Module.calledRun), 120000);

  const start = await shown(page, 'object', 'StartBtn');
  await gameSleep(page, 2.5); // the title animation
  await tap(page, cdp, start);
  pass('tapped the start button');
  await shown(page, 'object', 'AssemblePanel');
  await hint(page, 'BodyTip');
  await dragPart(page, cdp, 'Body02', 'BadyGrid', hintGone(page, 'BodyTip'));
  await dragPart(page, cdp, 'Wheel01', 'RightWhellGrid', hintGone(page, 'WhellRightTipAni'));
  await dragPart(page, cdp, 'Wheel01', 'LeftWhellGrid', hintUp(page, 'ArmTip'));
  await dragPart(page, cdp, 'Arm00', 'ArmGrid', hintUp(page, 'SArmTip'));
  await dragPart(page, cdp, 'SArm00', 'SArmGrid', hintUp(page, 'BucketTip'));
  if (opts.screenshots) {
    fs.mkdirSync(opts.screenshots, { recursive: true });
    await page.screenshot({ path: path.join(opts.screenshots, 'touch-assembly.png') });
  }
  await dragPart(page, cdp, 'Bucket02', 'BucketGrid', hintGone(page, 'BucketTip'));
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
