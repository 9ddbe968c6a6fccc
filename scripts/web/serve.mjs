#!/usr/bin/env node
// Serves the browser version (build-web/site) for playing: node scripts/web/serve.mjs [--host ADDR] [--port N]
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const site = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..', 'build-web', 'site');
let host = '127.0.0.1', port = 8000;
const argv = process.argv.slice(2);
for (let i = 0; i < argv.length; i++) {
  if (argv[i] === '--host' && argv[i + 1]) host = argv[++i];
  else if (argv[i] === '--port' && /^\d+$/.test(argv[i + 1] || '')) port = Number(argv[++i]);
  else {
    console.error(`serve: unknown or incomplete option ${argv[i]}\nusage: scripts/play --web [--host ADDR] [--port N]`);
    process.exit(2);
  }
}
const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.webmanifest': 'application/manifest+json', '.svg': 'image/svg+xml',
  '.png': 'image/png' };
const server = createServer(async (req, res) => {
  const urlPath = decodeURIComponent(new URL(req.url, 'http://x').pathname);
  const file = path.resolve(site, '.' + (urlPath.endsWith('/') ? urlPath + 'index.html' : urlPath));
  if (!file.startsWith(site + path.sep)) return res.writeHead(403).end();
  try {
    const body = await readFile(file);
    res.writeHead(200, { 'content-type': types[path.extname(file)] || 'application/octet-stream', 'cache-control': 'no-cache' });
    res.end(body);
  } catch {
    res.writeHead(404).end();
  }
});
server.on('error', (e) => { console.error(`serve: cannot listen on ${host}:${port}: ${e.message}`); process.exit(1); });
server.listen(port, host, () => {
  const shown = host.includes(':') ? `[${host}]` : host;
  console.log(`Digger Garage in the browser: http://${shown}:${port}/  (Ctrl+C stops)`);
});
