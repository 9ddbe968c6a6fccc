#!/usr/bin/env node
// Runs an automation scenario (tests/e2e/*.scn form) in the browser build, in headless Chromium:
//   node tests/web/run.mjs --scenario FILE [--lang zh|en] [--platform NAME] [--screenshots DIR]
//                          [--then FILE] [--site DIR] [--timeout SECONDS] [--frames N]
// The game's own scenario runner plays it inside the page; its step lines are printed as they come. It
// plays N virtual frames (default 4) per browser frame and draws the last: the same steps and pictures
// as frame by frame, in a quarter of the browser frames (drawing through software WebGL is what takes the
// time); --frames 1 draws every frame. With
// --then, the page is reloaded in the same browser profile once the first scenario passed and its saves
// are stored, and the second scenario runs (what a player finds after coming back). Exit status 0 only if
// every step passed.
import fs from 'node:fs';
import path from 'node:path';
import { collectScreenshots, defaultSite, gameUrl, launch, openGame, serve, waitForExit } from './browser.mjs';

function usage(why) {
  console.error(`run.mjs: ${why}\nusage: node tests/web/run.mjs --scenario FILE [--lang zh|en] [--platform NAME] ` +
    '[--screenshots DIR] [--then FILE] [--site DIR] [--timeout SECONDS] [--frames N]');
  process.exit(2);
}

const opts = { site: defaultSite, timeout: 2400, frames: 4 };
const argv = process.argv.slice(2);
for (let i = 0; i < argv.length; i++) {
  const a = argv[i];
  const value = () => { if (i + 1 >= argv.length) usage(`${a} needs a value`); return argv[++i]; };
  if (a === '--scenario') opts.scenario = value();
  else if (a === '--then') opts.then = value();
  else if (a === '--lang') opts.lang = value();
  else if (a === '--platform') opts.platform = value();
  else if (a === '--screenshots') opts.screenshots = value();
  else if (a === '--site') opts.site = value();
  else if (a === '--timeout') opts.timeout = Number(value());
  else if (a === '--frames') opts.frames = Number(value());
  else usage(`unknown option ${a}`);
}
if (!opts.scenario) usage('--scenario is needed');
if (!(Number.isInteger(opts.frames) && opts.frames >= 1 && opts.frames <= 8)) usage('--frames takes 1 to 8');
if (!fs.existsSync(path.join(opts.site, 'index.html'))) usage(`no site in ${opts.site}: run scripts/build --web`);

/// Reads a scenario: its text for the page (its screenshots go to the page's /shots) and the page
/// parameters from its "# args:" line. Headless flags mean nothing here: the page always draws, the
/// scenario clock steps one frame per browser frame.
function loadScenario(file) {
  const text = fs.readFileSync(file, 'utf8');
  const lines = text.split('\n');
  const params = {};
  let width = 1280, height = 720;
  if (lines[0].startsWith('# args:')) {
    const words = lines[0].slice('# args:'.length).trim().split(/\s+/).filter(Boolean);
    for (let i = 0; i < words.length; i++) {
      const w = words[i];
      if (w === '--headless' || w === '--no-render') continue;
      if (w === '--lang') params.lang = words[++i];
      else if (w === '--platform') params.platform = words[++i];
      else if (w === '--scene') params.scene = words[++i];
      else if (w === '--screen') [width, height] = words[++i].split('x').map(Number);
      else throw new Error(`${file}: the browser runner does not know the flag ${w}`);
    }
  }
  // The reference pictures its picture checks name, from ref/ beside it (the page fetches them from
  // beside the scenario's address).
  const references = new Map();
  for (const m of text.matchAll(/^\s*expect-picture\s+(\S+)/gm)) {
    const ref = path.join(path.dirname(file), 'ref', `${m[1]}.png`);
    if (fs.existsSync(ref)) references.set(`${m[1]}.png`, fs.readFileSync(ref));
  }
  return { text: withBrowserTolerance(text), references, params, width, height, name: path.basename(file) };
}

// The page draws through WebGL, which puts pictures at fractions of a pixel where the desktop's software
// renderer (which made the reference pictures) snaps them to whole ones: edges land a pixel apart. A picture
// check allows at least this share of differing pixels here (the desktop's own default is 0.5 %); a wrong
// or missing element differs far more.
const browserTolerancePercent = 1.5;
function withBrowserTolerance(text) {
  return text.split('\n').map((l) => {
    const m = /^(\s*)expect-picture\s+(.*?)\s*$/.exec(l);
    if (!m) return l;
    const args = m[2].split(/\s+/);
    if (args.length === 1 || args.length === 5) args.push(String(browserTolerancePercent));
    else args[args.length - 1] = String(Math.max(Number(args[args.length - 1]), browserTolerancePercent));
    return `${m[1]}expect-picture ${args.join(' ')}`;
  }).join('\n');
}

async function runOne(browser, server, scn, index) {
  const route = `/__scenario/${index}-${scn.name}`;
  server.extra.set(route, scn.text);
  for (const [name, bytes] of scn.references) server.extra.set(`/__scenario/ref/${name}`, bytes);
  const params = { ...scn.params, scenario: route, frames: opts.frames > 1 ? opts.frames : undefined };
  if (opts.lang) params.lang = opts.lang;
  if (opts.platform) params.platform = opts.platform;
  console.log(`web: ${scn.name} in ${gameUrl(server.url, params)}`);
  let page;
  const onLine = (line) => console.log(line);
  const started = Date.now();
  if (index === 0) {
    page = await openGame(browser, server.url, params, onLine, scn);
  } else {
    page = (await browser.pages())[0];
    await page.evaluate(() => { window.dgExitCode = undefined; });
    await page.goto(gameUrl(server.url, params), { waitUntil: 'load' });
  }
  const code = await waitForExit(page, opts.timeout * 1000);
  console.log(`web: ${scn.name} ended with ${code} after ${((Date.now() - started) / 1000).toFixed(1)} s`);
  // Saves count only once the browser stored them: wait for the game's own IndexedDB flushes.
  await page.waitForFunction('Module._dg_persistent_sync_pending() === 0', { timeout: 30000, polling: 100 });
  if (opts.screenshots) {
    const names = await collectScreenshots(page, opts.screenshots);
    if (names.length) console.log(`web: screenshots ${names.join(', ')} in ${opts.screenshots}`);
  }
  return code;
}

let status = 1;
const first = loadScenario(opts.scenario);
const server = await serve(opts.site);
let session;
try {
  session = await launch(first);
  status = await runOne(session.browser, server, first, 0);
  if (status === 0 && opts.then) status = await runOne(session.browser, server, loadScenario(opts.then), 1);
} catch (e) {
  console.error(`web: ${e.message}`);
  status = 1;
} finally {
  if (session) await session.close();
  await server.close();
}
process.exit(status === 0 ? 0 : 1);
