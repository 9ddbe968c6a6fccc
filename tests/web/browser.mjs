// What the browser tests share: a static server for build-web/site on a port the system chooses, Debian's
// Chromium started headless through puppeteer-core in a fresh profile, and the game's page opened in it
// with its console relayed.
import http from 'node:http';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

const here = path.dirname(fileURLToPath(import.meta.url));
export const repoRoot = path.resolve(here, '..', '..');
export const defaultSite = path.join(repoRoot, 'build-web', 'site');

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.mjs': 'text/javascript',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.json': 'application/json',
  '.webmanifest': 'application/manifest+json', '.svg': 'image/svg+xml', '.png': 'image/png',
  '.scn': 'text/plain; charset=utf-8', '.ttf': 'font/ttf',
};

/// Serves `site` on 127.0.0.1 (port chosen by the system), plus the in-memory files of `extra`
/// (address path -> text or bytes). Resolves to { url, close, setExtra }.
export function serve(site, extra = new Map()) {
  const root = path.resolve(site);
  const server = http.createServer((req, res) => {
    const urlPath = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    if (extra.has(urlPath)) {
      res.writeHead(200, { 'content-type': types[path.extname(urlPath)] || types['.scn'], 'cache-control': 'no-store' });
      res.end(extra.get(urlPath));
      return;
    }
    const file = path.resolve(root, '.' + (urlPath.endsWith('/') ? urlPath + 'index.html' : urlPath));
    if (file !== root && !file.startsWith(root + path.sep)) {
      res.writeHead(403).end();
      return;
    }
    fs.readFile(file, (err, body) => {
      if (err) {
        res.writeHead(404).end();
        return;
      }
      res.writeHead(200, { 'content-type': types[path.extname(file)] || 'application/octet-stream',
        'cache-control': 'no-store' });
      res.end(body);
    });
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      resolve({ url: `http://127.0.0.1:${port}/`, close: () => new Promise((r) => server.close(r)), extra });
    });
  });
}

/// Starts Chromium headless in a fresh temporary profile. Resolves to { browser, close } where close also
/// removes the profile.
export async function launch({ width = 1280, height = 720 } = {}) {
  const executablePath = process.env.DG_CHROMIUM || '/usr/bin/chromium';
  if (!fs.existsSync(executablePath)) throw new Error(`no browser at ${executablePath}: run scripts/setup --web`);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'dg-web-profile-'));
  const args = [
    '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
    '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
    '--autoplay-policy=no-user-gesture-required', `--window-size=${width},${height}`,
  ];
  // Chromium's sandbox refuses to run as root; only then is it turned off.
  if (typeof process.getuid === 'function' && process.getuid() === 0) args.push('--no-sandbox');
  let browser;
  try {
    browser = await puppeteer.launch({
      executablePath, headless: true, userDataDir: profile, args,
      defaultViewport: { width, height, deviceScaleFactor: 1 }, protocolTimeout: 600000,
    });
  } catch (e) {
    fs.rmSync(profile, { recursive: true, force: true });
    throw e;
  }
  return {
    browser,
    close: async () => {
      try { await browser.close(); } finally { fs.rmSync(profile, { recursive: true, force: true }); }
    },
  };
}

/// Opens the game's page with the given address parameters; every console line goes to `onLine`.
/// Resolves to the page once it is loading.
export async function openGame(browser, baseUrl, params, onLine, { width = 1280, height = 720 } = {}) {
  const page = (await browser.pages())[0] || (await browser.newPage());
  await page.setViewport({ width, height, deviceScaleFactor: 1, hasTouch: true, isMobile: false });
  attachConsole(page, onLine);
  await keepToSite(page, baseUrl);
  await page.goto(gameUrl(baseUrl, params), { waitUntil: 'load' });
  return page;
}

/// The game's settings name its servers on this machine (127.0.0.1:8443); they are not the test's. Every
/// request that leaves the test's own site is refused at once, whatever listens at that address.
async function keepToSite(page, baseUrl) {
  if (kept.has(page)) return;
  kept.add(page);
  const site = new URL(baseUrl).origin;
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    const url = request.url();
    if (url.startsWith('data:') || url.startsWith('blob:') || new URL(url).origin === site) request.continue();
    else request.abort('connectionrefused');
  });
}
const kept = new WeakSet();

export function gameUrl(baseUrl, params) {
  const q = new URLSearchParams(Object.entries(params).filter(([, v]) => v !== undefined && v !== ''));
  return baseUrl + (q.toString() ? '?' + q.toString() : '');
}

const attached = new WeakSet();
function attachConsole(page, onLine) {
  if (attached.has(page)) return;
  attached.add(page);
  page.on('console', (m) => onLine(m.text()));
  page.on('pageerror', (e) => onLine(`page error: ${e.message}`));
}

/// Waits until the game's run ended (a scenario finished or failed); resolves to its exit status.
export async function waitForExit(page, timeoutMs) {
  // Short questions rather than one long wait: a slow machine may take many minutes for a long scenario.
  const end = Date.now() + timeoutMs;
  for (;;) {
    const code = await page.evaluate('window.dgExitCode');
    if (code !== undefined && code !== null) return code;
    if (Date.now() > end) throw new Error(`the scenario did not end within ${Math.round(timeoutMs / 1000)} s`);
    await new Promise((r) => setTimeout(r, 500));
  }
}

/// Copies the scenario's screenshots out of the page's file system into `dir`.
export async function collectScreenshots(page, dir) {
  const shots = await page.evaluate(() => {
    const out = {};
    for (const name of FS.readdir('/shots')) {
      if (!name.endsWith('.png')) continue;
      const bytes = FS.readFile('/shots/' + name);
      let s = '';
      for (let i = 0; i < bytes.length; i += 0x8000) s += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
      out[name] = btoa(s);
    }
    return out;
  });
  fs.mkdirSync(dir, { recursive: true });
  for (const [name, b64] of Object.entries(shots)) fs.writeFileSync(path.join(dir, name), Buffer.from(b64, 'base64'));
  return Object.keys(shots);
}
