// The page around the game: reads what the address asks for, shows a loading bar while the game's code and
// assets arrive, hands the game the screen, safe area and language, and starts it.
'use strict';
(function () {
  const params = new URLSearchParams(location.search);
  const loading = document.getElementById('loading');
  const fill = loading.querySelector('.fill');
  const text = loading.querySelector('.text');
  const canvas = document.getElementById('canvas');

  // Only these choices come from the address; nothing there names a file or a folder of the game.
  const args = ['--assets', '/assets', '--data-dir', '/data'];
  const lang = params.get('lang');
  if (lang && /^[A-Za-z_-]{2,20}$/.test(lang)) args.push('--lang', lang === 'zh' ? 'zh_CN' : lang === 'en' ? 'en_US' : lang);
  const platform = params.get('platform');
  if (platform && /^(linux|android|ios|windows|macos)$/.test(platform)) args.push('--platform', platform);
  const scene = params.get('scene');
  if (scene && /^[A-Za-z0-9_]{1,64}$/.test(scene)) args.push('--scene', scene);

  const w = Math.max(64, Math.round(window.innerWidth));
  const h = Math.max(64, Math.round(window.innerHeight));
  args.push('--screen', w + 'x' + h);
  const safe = getComputedStyle(document.getElementById('safe'));
  const inset = (side) => parseFloat(safe.getPropertyValue('padding-' + side)) || 0;
  const top = inset('top'), right = inset('right'), bottom = inset('bottom'), left = inset('left');
  if (top || right || bottom || left) {
    const r = window.devicePixelRatio || 1;
    // Safe area in screen pixels, origin at the bottom left.
    args.push('--safe-area', [left * r, bottom * r, (w - left - right) * r, (h - top - bottom) * r].map(Math.round).join(','));
  }

  function fail(message) {
    loading.classList.add('failed');
    loading.style.display = 'flex';
    text.textContent = message;
    console.error('digger-garage: ' + message);
  }

  window.Module = {
    canvas: canvas,
    arguments: args,
    print: (line) => console.log(line),
    printErr: (line) => console.warn(line),
    setStatus: (status) => {
      const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(status || '');
      if (m) fill.style.width = (100 * Number(m[1]) / Number(m[2])).toFixed(1) + '%';
    },
    monitorRunDependencies: () => {},
    onRuntimeInitialized: () => { loading.style.display = 'none'; },
    onFirstFrame: () => {
      window.dgFirstFrameMs = performance.now();
      console.log('digger-garage: first frame ' + window.dgFirstFrameMs.toFixed(0) + ' ms after the page began loading');
    },
    onGameExit: (code) => {
      window.dgExitCode = code;
      console.log('digger-garage: exit ' + code);
    },
    onAbort: (what) => fail('the game stopped: ' + what),
  };

  // Scenario runs (browser tests): the scenario is a file served beside the page, and the reference
  // pictures its picture checks name are in ref/ beside it, as for the desktop runner. Its screenshots and
  // the pictures of failed checks go to /shots, where the test runner collects them.
  const scenario = params.get('scenario');
  const fetchOk = (url) => fetch(url).then((r) => { if (!r.ok) throw new Error(url + ': HTTP ' + r.status); return r; });
  const scenarioReady = scenario && /^\/[A-Za-z0-9_./-]{1,200}$/.test(scenario) && !scenario.includes('..')
    ? fetchOk(scenario).then((r) => r.text()).then((t) => {
      Module.dgScenarioText = t;
      args.push('--script', '/tmp/scenario.scn', '--out', '/shots');
      // Virtual frames per browser frame, only the last drawn (the browser tests ask for several).
      const frames = params.get('frames');
      if (frames && /^[1-8]$/.test(frames)) Module.dgFramesPerCallback = Number(frames);
      const refDir = scenario.slice(0, scenario.lastIndexOf('/') + 1) + 'ref/';
      const names = [...new Set([...t.matchAll(/^\s*expect-picture\s+([A-Za-z0-9_-]{1,100})/gm)].map((m) => m[1]))];
      Module.dgReferencePictures = {};
      // A missing reference is the scenario's own failure to report, not the page's.
      return Promise.all(names.map((n) => fetch(refDir + n + '.png').then((r) => (r.ok ? r.arrayBuffer() : null))
        .then((b) => { if (b) Module.dgReferencePictures[n + '.png'] = new Uint8Array(b); })));
    })
    : Promise.resolve();

  // Sound may start only after a touch; the first one also asks for the whole screen where allowed.
  let firstTouch = true;
  const onFirstTouch = () => {
    if (!firstTouch) return;
    firstTouch = false;
    if (!scenario && !navigator.webdriver && document.documentElement.requestFullscreen)
      document.documentElement.requestFullscreen({ navigationUI: 'hide' }).catch(() => {});
    if (screen.orientation && screen.orientation.lock) screen.orientation.lock('landscape').catch(() => {});
  };
  window.addEventListener('pointerdown', onFirstTouch, { capture: true });
  window.addEventListener('touchstart', onFirstTouch, { capture: true });

  // The save folder is stored into IndexedDB after each save; also when the page is hidden or closed.
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden' && window.FS) FS.syncfs(false, () => {});
  });

  if ('serviceWorker' in navigator && !scenario && location.protocol !== 'file:')
    navigator.serviceWorker.register('sw.js').catch((e) => console.warn('digger-garage: no offline copy: ' + e));

  function load(src) {
    return new Promise((resolve, reject) => {
      const s = document.createElement('script');
      s.src = src;
      s.onload = resolve;
      s.onerror = () => reject(new Error('cannot load ' + src));
      document.body.appendChild(s);
    });
  }
  scenarioReady
    .then(() => load('game-data.js'))
    .then(() => load('digger-garage.js'))
    .catch((e) => fail('the game could not be loaded: ' + e.message));
})();
