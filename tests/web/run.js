// The browser build played in headless Chromium: the page loads cleanly and draws its first
// screen, recorded solutions win in the page with the frame counts of the native program, a
// finger on the Right button and a controller's D-pad walk the player, the saved data
// survives a reload, a tab closed during a save and two tabs saving records, the page fills
// the screen from a phone's button and the settings' switch, sounds play, Share reaches
// the share sheet or the clipboard, and a level file dropped on the page joins My levels.
//
//   node tests/web/run.js [--web build/web] [--native build/release/tarnhollow]
'use strict';

const assert = require('node:assert/strict');
const {execFileSync} = require('node:child_process');
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const puppeteer = require('puppeteer-core');

const root = path.resolve(__dirname, '..', '..');
const option = (name, fallback) => {
  const i = process.argv.indexOf(name);
  return i > 0 ? path.resolve(process.argv[i + 1]) : fallback;
};
const webDir = option('--web', path.join(root, 'build', 'web'));
const nativeGame = option('--native', path.join(root, 'build', 'release', 'tarnhollow'));
const solutions = path.join(root, 'levels', 'solutions');
// Keys, traps, conveyors, rotating blocks, the last level.
const curve = [1, 7, 10, 13, 18, 30];

const types = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
               '.data': 'application/octet-stream', '.replay': 'text/plain'};

// The build folder as any static server would serve it, with the solutions under /solutions/.
function serve() {
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://localhost');
    let file = url.pathname === '/' ? '/index.html' : decodeURIComponent(url.pathname);
    const base = file.startsWith('/solutions/') ? solutions : webDir;
    if (file.startsWith('/solutions/')) file = file.slice('/solutions'.length);
    const full = path.join(base, path.normalize(file));
    if (!full.startsWith(base) || !fs.existsSync(full) || fs.statSync(full).isDirectory()) {
      res.writeHead(404);
      res.end();
      return;
    }
    res.writeHead(200, {'Content-Type': types[path.extname(full)] || 'application/octet-stream'});
    fs.createReadStream(full).pipe(res);
  });
  return new Promise(resolve => server.listen(0, '127.0.0.1', () => resolve(server)));
}

function launch() {
  const args = ['--autoplay-policy=no-user-gesture-required', '--mute-audio'];
  // Chromium's sandbox cannot start for the root user (CI containers).
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
                           headless: true, args});
}

// A page that collects its console; fails on any error it logs or throws.
async function open(browser, base, query, viewport) {
  const page = await browser.newPage();
  await page.setViewport(viewport || {width: 1280, height: 800});
  const log = {lines: [], errors: []};
  page.on('console', m => {
    log.lines.push(m.text());
    if (m.type() === 'error') log.errors.push(m.text());
  });
  page.on('pageerror', e => log.errors.push(String(e)));
  page.on('requestfailed', r => log.errors.push('request failed: ' + r.url()));
  page.on('response', r => { if (r.status() >= 400) log.errors.push(r.status() + ' ' + r.url()); });
  await page.goto(base + '/index.html' + query);
  return {page, log};
}

async function waitForLine(log, pattern, timeout) {
  const start = Date.now();
  for (;;) {
    const line = log.lines.find(l => pattern.test(l));
    if (line) return line;
    assert.deepEqual(log.errors, [], 'the page logged errors');
    if (Date.now() - start > timeout) throw new Error('no line like ' + pattern + ' within ' + timeout + ' ms');
    await new Promise(r => setTimeout(r, 100));
  }
}

async function waitForFrames(page, count) {
  await page.waitForFunction(n => window.Module && Module.tarnFrames >= n, {timeout: 60000}, count);
}

function nativeResult(level) {
  const out = execFileSync(nativeGame, ['--headless', '--level', String(level), '--replay',
                                        path.join(solutions, 'map' + level + '.replay')],
                           {encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'], env: {...process.env, TARNHOLLOW_DATA_DIR: fs.mkdtempSync('/tmp/tarn-web-native-')}});
  return out.split('\n').find(l => l.startsWith('result:'));
}

// Where the level's tiles are drawn on average: the camera follows the player, so walking
// right moves them to the left.
const mapX = frame => {
  const map = frame.filter(s => s.file.indexOf('/Sprites/Map/') >= 0);
  return map.reduce((sum, s) => sum + s.x, 0) / Math.max(1, map.length);
};

// The middle of the first picture of the last frame whose file ends with `file`, in page
// pixels.
async function centreOf(page, file) {
  const {sprite, ratio} = await page.evaluate(f => ({
    sprite: Module.tarnFrame.find(s => s.file && s.file.endsWith(f)),
    ratio: window.devicePixelRatio || 1,
  }), file);
  assert.ok(sprite, 'the screen draws ' + file);
  return {x: (sprite.x + sprite.w / 2) / ratio, y: (sprite.y + sprite.h / 2) / ratio};
}

const tests = [];
const test = (name, body) => tests.push({name, body});

test('the page loads without errors and draws the main menu', async (browser, base) => {
  const {page, log} = await open(browser, base, '?probe');
  await waitForFrames(page, 5);
  const picture = await page.screenshot({type: 'png'});
  fs.writeFileSync(path.join(webDir, '..', 'web-first-screen.png'), picture);
  // A drawn menu has pictures and many colours; a blank or black canvas has one.
  const colours = await page.evaluate(() => {
    const c = document.getElementById('canvas');
    const data = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    const seen = new Set();
    for (let i = 0; i < data.length; i += 4 * 97) seen.add((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]);
    return seen.size;
  });
  assert.ok(colours > 20, 'the first screen shows ' + colours + ' colours');
  const sprites = await page.evaluate(() => Module.tarnFrame.length);
  assert.ok(sprites > 3, 'the first screen draws ' + sprites + ' pictures');
  assert.deepEqual(log.errors, []);
  await page.close();
});

for (const level of curve) {
  test('level ' + level + "'s solution wins in the page as it does natively", async (browser, base) => {
    const want = nativeResult(level);
    assert.match(want, /^result: won /);
    const {page, log} = await open(browser, base, '?level=' + level + '&replay=solutions/map' + level + '.replay&fast');
    const got = await waitForLine(log, /^result: /, 240000);
    assert.equal(got, want);
    const timing = log.lines.find(l => l.startsWith('frames: '));
    if (timing) console.log('     in the page: ' + timing);
    assert.deepEqual(log.errors, []);
    await page.close();
  });
}

test('a finger on the Right button walks the player', async (browser, base) => {
  const {page, log} = await open(browser, base, '?level=1&probe', {width: 1280, height: 800, hasTouch: true, isMobile: true});
  await waitForFrames(page, 30);
  const frame = () => page.evaluate(() => Module.tarnFrame);
  const before = await frame();
  const button = before.find(s => s.file.endsWith('/Sprites/UI/button_right.png'));
  assert.ok(button, 'the play screen draws the Right button');
  const ratio = await page.evaluate(() => window.devicePixelRatio || 1);
  const x = (button.x + button.w / 2) / ratio;
  const y = (button.y + button.h / 2) / ratio;
  await page.touchscreen.touchStart(x, y);
  const frames = await page.evaluate(() => Module.tarnFrames);
  await waitForFrames(page, frames + 40);
  const during = await frame();
  await page.touchscreen.touchEnd();
  assert.ok(during.some(s => s.file.endsWith('/Sprites/UI/button_right_pressed.png')), 'the button shows it is held');
  // The camera follows the player: walking right moves the map to the left.
  assert.ok(mapX(during) < mapX(before) - 1, 'the map moved from ' + mapX(before) + ' to ' + mapX(during));
  assert.deepEqual(log.errors, []);
  await page.close();
});

test('progress survives a page reload', async (browser, base) => {
  const context = await browser.createBrowserContext();
  const {page, log} = await open(context, base, '?level=1&replay=solutions/map1.replay&fast');
  await waitForLine(log, /^result: won/, 120000);
  // The won level is saved to the browser's storage.
  const saved = () => page.evaluate(() => {
    const out = {};
    const walk = dir => Module.FS.readdir(dir).forEach(n => {
      if (n === '.' || n === '..') return;
      const p = dir + '/' + n;
      if (Module.FS.isDir(Module.FS.stat(p).mode)) walk(p); else out[p] = Module.FS.readFile(p, {encoding: 'utf8'});
    });
    walk('/data');
    return out;
  });
  await page.waitForFunction(() => true);
  await new Promise(r => setTimeout(r, 1500));
  const written = await saved();
  assert.ok(Object.keys(written).length > 0, 'the won level left saved data');
  await page.goto(base + '/index.html?probe');
  await waitForFrames(page, 3);
  assert.deepEqual(await saved(), written);
  await context.close();
});

test('two tabs that win levels at once keep both records', async (browser, base) => {
  const context = await browser.createBrowserContext();
  // The first tab has read the (empty) storage and plays level 1 at its own pace; it gets no
  // frames while the second is in front and wins level 7 as fast as it can. Then the first
  // wins: its records must take in the second's.
  const first = await open(context, base, '?level=1&replay=solutions/map1.replay&probe');
  await waitForFrames(first.page, 1);
  const second = await open(context, base, '?level=7&replay=solutions/map7.replay&fast');
  await second.page.bringToFront();
  await waitForLine(second.log, /^result: won/, 120000);
  await second.page.evaluate(() => Module.tarnStored());
  assert.ok(!first.log.lines.some(l => l.startsWith('result: ')), 'the first tab won too early');
  await first.page.bringToFront();
  await waitForLine(first.log, /^result: won/, 120000);
  await first.page.evaluate(() => Module.tarnStored());
  const third = await open(context, base, '?probe');
  await waitForFrames(third.page, 3);
  const records = await third.page.evaluate(() => {
    const file = Module.FS.readdir('/data').find(n => /record/.test(n));
    return file ? JSON.parse(Module.FS.readFile('/data/' + file, {encoding: 'utf8'})) : null;
  });
  assert.ok(records && records.bestFrames, 'the records are kept');
  assert.deepEqual(records.bestFrames.data.map(d => d.key).sort(), ['1', '7'], JSON.stringify(records));
  await context.close();
});

test('a damaged records file is kept aside in the browser, and the next win saved', async (browser, base) => {
  const context = await browser.createBrowserContext();
  const first = await open(context, base, '?probe');
  await waitForFrames(first.page, 3);
  const damaged = '{"bestFrames": [1, 2';
  assert.equal(await first.page.evaluate(text => Module.ccall('tarn_web_write_file', 'number', ['string', 'string'],
                                                              ['/data/level_records.json', text]), damaged), 1);
  await first.page.evaluate(() => Module.tarnStored());
  await first.page.goto(base + '/index.html?level=1&replay=solutions/map1.replay&fast');
  await waitForLine(first.log, /^result: won/, 120000);
  await first.page.evaluate(() => Module.tarnStored());
  await first.page.close();
  const second = await open(context, base, '?probe');
  await waitForFrames(second.page, 3);
  const files = await second.page.evaluate(() => {
    const out = {};
    Module.FS.readdir('/data').filter(n => /^level_records/.test(n))
      .forEach(n => { out[n] = Module.FS.readFile('/data/' + n, {encoding: 'utf8'}); });
    return out;
  });
  assert.deepEqual(Object.keys(files).sort(), ['level_records.json', 'level_records.json.damaged']);
  assert.equal(files['level_records.json.damaged'], damaged);
  assert.deepEqual(JSON.parse(files['level_records.json']).bestFrames.data.map(d => d.key), ['1']);
  await context.close();
});

test('the saved data of the page\'s earlier storage is taken over', async (browser, base) => {
  const context = await browser.createBrowserContext();
  // The earlier page's database, made on the page's origin before the game has ever run there.
  const blank = await context.newPage();
  await blank.setRequestInterception(true);
  blank.on('request', r => r.respond({status: 200, contentType: 'text/html', body: '<!doctype html>'}));
  await blank.goto(base + '/blank.html');
  const records = '{"bestFrames":{"keyType":"int","valueType":"int","data":[{"key":"4","value":"900"}]}}';
  await blank.evaluate(text => new Promise((resolve, reject) => {
    const request = indexedDB.open('/data', 21);
    request.onupgradeneeded = () => request.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp');
    request.onsuccess = () => {
      const t = request.result.transaction('FILE_DATA', 'readwrite');
      t.objectStore('FILE_DATA').put({timestamp: new Date(), mode: 16877}, '/data');
      t.objectStore('FILE_DATA').put({timestamp: new Date(), mode: 33188, contents: new TextEncoder().encode(text)},
                                     '/data/level_records.json');
      t.oncomplete = () => { request.result.close(); resolve(); };
      t.onerror = () => reject(t.error);
    };
    request.onerror = () => reject(request.error);
  }), records);
  await blank.close();
  const read = page => page.evaluate(() => Module.FS.readFile('/data/level_records.json', {encoding: 'utf8'}));
  const first = await open(context, base, '?probe');
  await waitForFrames(first.page, 3);
  assert.equal(await read(first.page), records);
  const left = await first.page.evaluate(() => indexedDB.databases().then(l => l.map(d => d.name).sort()));
  assert.deepEqual(left, ['tarnhollow']);
  await first.page.close();
  // Now kept by the page itself.
  const second = await open(context, base, '?probe');
  await waitForFrames(second.page, 3);
  assert.equal(await read(second.page), records);
  assert.deepEqual(first.log.errors.concat(second.log.errors), []);
  await context.close();
});

test('a level saved in the editor is kept in the browser and offered as a download', async (browser, base) => {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({width: 1280, height: 800});
  const errors = [];
  page.on('pageerror', e => errors.push(String(e)));
  page.on('console', m => { if (m.type() === 'error') errors.push(m.text()); });
  // The page's download is a click on a link to the file; note it instead of saving.
  await page.evaluateOnNewDocument(() => {
    window.offered = [];
    HTMLAnchorElement.prototype.click = function() { window.offered.push(this.download); };
  });
  await page.goto(base + '/index.html?editor&level=12&probe');
  await waitForFrames(page, 10);
  await page.mouse.click(621, 31);  // Save, at the top of the editor at this window size
  await page.waitForFunction(() => window.offered.length > 0, {timeout: 20000});
  assert.deepEqual(await page.evaluate(() => window.offered), ['map12.json']);
  const saved = await page.evaluate(() => Module.FS.readFile('/data/map12.json', {encoding: 'utf8'}));
  assert.match(saved, /^\{"mapCenter":/);
  assert.deepEqual(errors, []);
  await context.close();
});

test('a preferences file saved while the tab closes keeps its old or its new content', async (browser, base) => {
  const context = await browser.createBrowserContext();
  const first = await open(context, base, '?probe');
  await waitForFrames(first.page, 3);
  const oldText = JSON.stringify({int: {sound_state: 1}});
  // Large enough that its save is still running when the tab goes.
  // (A call's text is passed on the program's stack: a megabyte at most.)
  const newText = JSON.stringify({int: {sound_state: 0}, text: {filler: 'x'.repeat(800 << 10)}});
  // Through the game's own file writing: the first save is in the storage before the second
  // starts, and the tab goes while the second is still being stored.
  const save = text => Module.ccall('tarn_web_write_file', 'number', ['string', 'string'],
                                    ['/data/prefs.json', text]);
  assert.equal(await first.page.evaluate(save, oldText), 1);
  await first.page.evaluate(() => Module.tarnStored());
  assert.equal(await first.page.evaluate(save, newText), 1);
  await first.page.close({runBeforeUnload: false});
  const second = await open(context, base, '?probe');
  await waitForFrames(second.page, 3);
  const text = await second.page.evaluate(() => Module.FS.readFile('/data/prefs.json', {encoding: 'utf8'}));
  assert.ok(text === oldText || text === newText, 'the file holds ' + text.length + ' characters of neither');
  assert.deepEqual(second.log.errors, []);
  await context.close();
});

test('on a phone a tap on the full-screen button asks for the whole screen', async (browser, base) => {
  const phone = {width: 844, height: 390, hasTouch: true, isMobile: true};
  const page = await browser.newPage();
  await page.setViewport(phone);
  const errors = [];
  page.on('pageerror', e => errors.push(String(e)));
  // Every request is noted, then made as the page made it.
  await page.evaluateOnNewDocument(() => {
    window.fullscreenRequests = [];
    const request = Element.prototype.requestFullscreen;
    Element.prototype.requestFullscreen = function(options) {
      window.fullscreenRequests.push({element: this.tagName, activation: navigator.userActivation.isActive});
      return request.call(this, options);
    };
  });
  await page.goto(base + '/index.html?probe');
  await waitForFrames(page, 3);
  const shown = () => page.evaluate(() => getComputedStyle(document.getElementById('fullscreen')).display !== 'none');
  assert.ok(await shown(), 'the button is shown on a phone');
  const box = await (await page.$('#fullscreen')).boundingBox();
  await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
  await page.waitForFunction(() => window.fullscreenRequests.length > 0, {timeout: 5000});
  assert.deepEqual(await page.evaluate(() => window.fullscreenRequests), [{element: 'HTML', activation: true}]);
  // Where the browser grants it, the button goes while the page fills the screen.
  if (await page.evaluate(() => new Promise(r => setTimeout(() => r(!!document.fullscreenElement), 500)))) {
    assert.ok(!(await shown()), 'the button is hidden in full screen');
    await page.evaluate(() => document.exitFullscreen());
    // (The page hears of the change a moment after it is made.)
    await page.waitForFunction(() => !document.fullscreenElement &&
                               getComputedStyle(document.getElementById('fullscreen')).display !== 'none',
                               {timeout: 5000});
  }
  await page.setViewport({width: 1280, height: 800});
  await page.goto(base + '/index.html?probe');
  await waitForFrames(page, 3);
  assert.ok(!(await shown()), 'a desktop with a mouse has F11 and no button');
  assert.deepEqual(errors, []);
  await page.close();
});

test('the settings\' full-screen switch fills the screen from the click', async (browser, base) => {
  const {page, log} = await open(browser, base, '?probe');
  await waitForFrames(page, 10);
  const settings = await centreOf(page, '/Sprites/UI/icon_settings.png');
  await page.mouse.click(settings.x, settings.y);
  await waitForFrames(page, (await page.evaluate(() => Module.tarnFrames)) + 10);
  // The switch is the one wide button whose middle is in the right half of the screen (the
  // panel's column of values); its picture is drawn in three strips.
  const strips = await page.evaluate(() => Module.tarnFrame.filter(
    s => s.file.endsWith('/button_wide.png') && s.w > 100 && s.x > 640));
  assert.equal(strips.length, 3, 'the panel shows its full-screen switch');
  const sw = strips.reduce((a, b) => (a.h > b.h ? a : b));
  await page.mouse.click(sw.x + sw.w / 2, sw.y + sw.h / 2);
  await page.waitForFunction(() => !!document.fullscreenElement, {timeout: 5000});
  await page.mouse.click(sw.x + sw.w / 2, sw.y + sw.h / 2);
  await page.waitForFunction(() => !document.fullscreenElement, {timeout: 5000});
  assert.deepEqual(log.errors, []);
  await page.close();
});

test('the menu speaks the browser\'s language', async (browser, base) => {
  const cases = [[['de-DE', 'en'], 'Spielen'], [['ru'], 'Играть'], [['fr-CA'], 'Jouer'],
                 [['pt-BR'], 'Play']];
  for (const [languages, play] of cases) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({width: 1280, height: 800});
    await page.evaluateOnNewDocument(list => {
      Object.defineProperty(Navigator.prototype, 'languages', {get: () => list});
      Object.defineProperty(Navigator.prototype, 'language', {get: () => list[0]});
    }, languages);
    await page.goto(base + '/index.html?probe');
    await waitForFrames(page, 5);
    const texts = await page.evaluate(() => Module.tarnTexts);
    assert.ok(texts.includes(play), languages[0] + ': the menu says ' + JSON.stringify(texts));
    await context.close();
  }
});

test('a controller\'s D-pad walks the player', async (browser, base) => {
  const page = await browser.newPage();
  await page.setViewport({width: 1280, height: 800});
  const errors = [];
  page.on('pageerror', e => errors.push(String(e)));
  // One pad of the standard layout; the test holds its buttons.
  await page.evaluateOnNewDocument(() => {
    window.padHeld = new Set();
    const pad = {id: 'test pad', index: 0, connected: true, mapping: 'standard', axes: [0, 0, 0, 0],
                 get buttons() {
                   return Array.from({length: 17}, (_, i) => ({pressed: window.padHeld.has(i),
                                                                 value: window.padHeld.has(i) ? 1 : 0}));
                 }};
    navigator.getGamepads = () => [pad, null, null, null];
  });
  await page.goto(base + '/index.html?level=1&probe');
  await waitForFrames(page, 30);
  const frame = () => page.evaluate(() => Module.tarnFrame);
  const before = mapX(await frame());
  await page.evaluate(() => window.padHeld.add(15));  // right on the D-pad
  await waitForFrames(page, (await page.evaluate(() => Module.tarnFrames)) + 40);
  const during = mapX(await frame());
  await page.evaluate(() => window.padHeld.clear());
  assert.ok(during < before - 1, 'the map moved from ' + before + ' to ' + during);
  assert.deepEqual(errors, []);
  await page.close();
});

test('the menu\'s music and a button\'s click play through Web Audio', async (browser, base) => {
  const {page, log} = await open(browser, base, '?probe');
  await page.evaluateOnNewDocument(() => {
    window.started = [];
    const start = AudioBufferSourceNode.prototype.start;
    AudioBufferSourceNode.prototype.start = function(...args) {
      window.started.push({seconds: this.buffer ? this.buffer.duration : 0, loop: this.loop,
                           state: this.context.state});
      return start.apply(this, args);
    };
  });
  await page.reload();
  await waitForFrames(page, 10);
  await page.waitForFunction(() => window.started.some(s => s.loop), {timeout: 10000});
  const settings = await centreOf(page, '/Sprites/UI/icon_settings.png');
  await page.mouse.click(settings.x, settings.y);
  await page.waitForFunction(() => window.started.some(s => !s.loop), {timeout: 10000});
  const started = await page.evaluate(() => window.started);
  const music = started.find(s => s.loop);
  const click = started.find(s => !s.loop);
  assert.ok(music.seconds > 1, 'the music lasts ' + music.seconds + ' s');
  assert.ok(click.seconds > 0 && click.seconds < 2, 'the click lasts ' + click.seconds + ' s');
  assert.equal(click.state, 'running');
  assert.deepEqual(log.errors, []);
  await page.close();
});

test('Share hands the link to the share sheet, or to the clipboard without one', async (browser, base) => {
  const url = /"AppUrl":\s*"([^"]*)"/.exec(fs.readFileSync(path.join(root, 'assets', 'settings.json'), 'utf8'))[1];
  for (const sheet of [true, false]) {
    const {page, log} = await open(browser, base, '?probe');
    await page.evaluateOnNewDocument(withSheet => {
      window.shared = [];
      window.copied = [];
      if (withSheet) {
        navigator.share = data => { window.shared.push(data); return Promise.resolve(); };
      } else {
        delete Navigator.prototype.share;
      }
      navigator.clipboard.writeText = text => { window.copied.push(text); return Promise.resolve(); };
    }, sheet);
    await page.reload();
    await waitForFrames(page, 10);
    const share = await centreOf(page, '/Sprites/UI/icon_share.png');
    await page.mouse.click(share.x, share.y);
    await page.waitForFunction(() => window.shared.length + window.copied.length > 0, {timeout: 10000});
    const got = await page.evaluate(() => ({shared: window.shared, copied: window.copied}));
    if (sheet) {
      assert.deepEqual(got, {shared: [{title: 'Tarnhollow', text: url}], copied: []});
    } else {
      assert.deepEqual(got, {shared: [], copied: [url]});
    }
    assert.deepEqual(log.errors, []);
    await page.close();
  }
});

// Files dropped on the page as a player drops them from a file manager: one drop event
// holding them all. Tells whether the page let the drop happen.
async function dropFiles(page, files) {
  return page.evaluate(list => {
    const transfer = new DataTransfer();
    for (const f of list) {
      const content = f.size ? new Uint8Array(f.size) : f.text;
      transfer.items.add(new File([content], f.name, {type: 'application/json'}));
    }
    const canvas = document.getElementById('canvas');
    const event = type => new DragEvent(type, {dataTransfer: transfer, bubbles: true, cancelable: true});
    const allowed = !canvas.dispatchEvent(event('dragover'));
    canvas.dispatchEvent(event('drop'));
    return allowed;
  }, files);
}

test('a level file dropped on the page joins My levels and stays after a reload', async (browser, base) => {
  const context = await browser.createBrowserContext();
  const {page, log} = await open(context, base, '?probe');
  await waitForFrames(page, 5);
  const level = fs.readFileSync(path.join(root, 'tests', 'fixtures', 'play', 'corridor.json'), 'utf8');
  const texts = () => page.evaluate(() => Module.tarnTexts);
  // (A long message is drawn on several lines.)
  const shows = text => page.waitForFunction(t => Module.tarnTexts.some(s => s.replace(/\s+/g, ' ').indexOf(t) >= 0),
                                             {timeout: 20000}, text);
  // From the main menu the drop opens My levels; the next drops land on the list itself,
  // and a taken name gets a number. Two files of one drop may have the same name (from two
  // folders): both come in, in the order dropped.
  assert.ok(await dropFiles(page, [{name: 'corridor.json', text: level}]), 'the page allows the drop');
  await waitForLine(log, /Added the level \/data\/corridor\.json$/, 20000);
  await shows('“corridor” was added to My levels.');
  const other = level.trimEnd() + '\n\n';
  await dropFiles(page, [{name: 'corridor.json', text: level}, {name: 'corridor.json', text: other}]);
  await waitForLine(log, /Added the level \/data\/corridor-3\.json$/, 20000);
  await shows('“corridor-3” was added to My levels.');
  await waitForFrames(page, (await page.evaluate(() => Module.tarnFrames)) + 10);
  fs.writeFileSync(path.join(webDir, '..', 'web-dropped-level.png'), await page.screenshot({type: 'png'}));
  const listed = await texts();
  assert.ok(['corridor', 'corridor-2', 'corridor-3'].every(n => listed.includes(n)),
            'the list shows ' + JSON.stringify(listed));

  // What is not a level is refused with the reader's reason, and nothing is added.
  const refused = [
    [{name: 'notes.json', text: '{"mapCenter": [1, 2'}, /“notes” was not added: .+/],
    [{name: 'picture.png', text: 'PNG'}, /“picture” was not added: .*not a level file/],
    [{name: 'huge.json', size: (16 << 20) + 5}, /“huge” was not added: .*larger than 16 MiB/],
  ];
  for (const [file, reason] of refused) {
    const before = log.lines.length;
    await dropFiles(page, [file]);
    await waitForLine({get lines() { return log.lines.slice(before); }, errors: log.errors},
                      new RegExp('The dropped file .*' + file.name.replace('.', '\\.') + ' was not added'), 20000);
    await page.waitForFunction(r => Module.tarnTexts.some(t => new RegExp(r).test(t.replace(/\s+/g, ' '))),
                               {timeout: 20000}, reason.source)
      .catch(async e => { throw new Error(file.name + ': ' + JSON.stringify(await texts()) + '\n' + e); });
  }
  const kept = () => page.evaluate(() => Module.FS.readdir('/data').filter(n => n.endsWith('.json')).sort());
  assert.deepEqual((await kept()).filter(n => n.startsWith('corridor') || n.startsWith('notes') || n.startsWith('huge')),
                   ['corridor-2.json', 'corridor-3.json', 'corridor.json']);
  const read = name => page.evaluate(n => Module.FS.readFile('/data/' + n, {encoding: 'utf8'}), name);
  assert.deepEqual([await read('corridor.json'), await read('corridor-2.json'), await read('corridor-3.json')],
                   [level, level, other]);
  // The dropped files themselves are not kept: each drop lets the earlier drops' files go, so
  // only the last drop's file waits in the page's memory.
  const waiting = await page.evaluate(() => Module.FS.readdir('/dropped').filter(n => n !== '.' && n !== '..')
                                              .map(d => Module.FS.readdir('/dropped/' + d).filter(n => n.endsWith('.json'))));
  assert.deepEqual(waiting, [['huge.json']]);
  await page.evaluate(() => Module.tarnStored());

  // After a reload the levels are still there: a refused drop opens the list to look.
  await page.goto(base + '/index.html?probe');
  await waitForFrames(page, 5);
  await dropFiles(page, [{name: 'notes.json', text: 'not a level'}]);
  await shows('“notes” was not added');
  await page.waitForFunction(() => ['corridor', 'corridor-2', 'corridor-3'].every(n => Module.tarnTexts.includes(n)),
                             {timeout: 20000});
  assert.deepEqual(log.errors, []);
  await context.close();
});

async function main() {
  if (!fs.existsSync(path.join(webDir, 'index.html'))) throw new Error('no browser build in ' + webDir);
  const server = await serve();
  const base = 'http://127.0.0.1:' + server.address().port;
  const browser = await launch();
  const only = process.env.TARN_WEB_TEST ? new RegExp(process.env.TARN_WEB_TEST) : null;
  let failed = 0;
  let passed = 0;
  for (const t of tests) {
    if (only && !only.test(t.name)) continue;
    const start = Date.now();
    try {
      await t.body(browser, base);
      passed++;
      console.log('ok   ' + t.name + ' (' + (Date.now() - start) + ' ms)');
    } catch (e) {
      failed++;
      console.log('FAIL ' + t.name + '\n     ' + String(e.stack || e).split('\n').join('\n     '));
    }
  }
  await browser.close();
  server.close();
  console.log('web: ' + passed + ' passed, ' + failed + ' failed');
  process.exit(failed ? 1 : 0);
}

module.exports = {webDir, nativeGame, solutions, serve, launch, open, waitForLine, waitForFrames};

if (require.main === module) main().catch(e => { console.error(e); process.exit(1); });
