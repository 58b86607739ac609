// The browser build's figures beside the native program's, in one run:
//   node tests/web/bench.js [--runs 5]
// - download size: every file of build/web, gzip-compressed as a server would send it;
// - start: from the page's navigation to its first painted frame (the main menu), beside the
//   native program's start to the end of its first headless frame;
// - level 30's solution: the game's time per frame in the page (simulation and the recorded
//   frame) and the time to paint one on the canvas, beside the native headless program's
//   time per frame (simulation, nothing drawn).
'use strict';

const {execFileSync} = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const {webDir, nativeGame, solutions, serve, launch, open, waitForLine, waitForFrames} = require('./run.js');

const runs = Number((process.argv[process.argv.indexOf('--runs') + 1]) || 5) || 5;
const median = list => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];
const mb = bytes => (bytes / 1e6).toFixed(2) + ' MB';

function nativeSeconds(args) {
  const data = fs.mkdtempSync('/tmp/tarn-bench-');
  const start = process.hrtime.bigint();
  const out = execFileSync(nativeGame, ['--headless', '--data-dir', data, ...args],
                           {encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore']});
  return {seconds: Number(process.hrtime.bigint() - start) / 1e9, out};
}

async function main() {
  let raw = 0;
  let packed = 0;
  const sizes = [];
  for (const name of fs.readdirSync(webDir)) {
    const bytes = fs.readFileSync(path.join(webDir, name));
    const gz = zlib.gzipSync(bytes, {level: 9}).length;
    raw += bytes.length;
    packed += gz;
    sizes.push(name + ' ' + mb(bytes.length) + ' (' + mb(gz) + ' compressed)');
  }
  console.log('download: ' + mb(raw) + ', ' + mb(packed) + ' compressed');
  sizes.forEach(s => console.log('  ' + s));

  const server = await serve();
  const base = 'http://127.0.0.1:' + server.address().port;
  const browser = await launch();
  const starts = [];
  for (let i = 0; i < runs; i++) {
    const context = await browser.createBrowserContext();
    const {page} = await open(context, base, '?probe');
    await waitForFrames(page, 2);
    starts.push(await page.evaluate(() => Module.tarnFirstFrameAt));
    await context.close();
  }
  const nativeStarts = [];
  for (let i = 0; i < runs; i++) nativeStarts.push(nativeSeconds(['--frames', '1']).seconds * 1000);
  console.log('first menu frame: page ' + median(starts).toFixed(0) + ' ms, native headless ' +
              median(nativeStarts).toFixed(0) + ' ms (medians of ' + runs + ')');

  const replay = path.join(solutions, 'map30.replay');
  const pageFrames = [];
  const paints = [];
  for (let i = 0; i < Math.min(3, runs); i++) {
    const {page, log} = await open(browser, base, '?level=30&replay=solutions/map30.replay&fast');
    const line = await waitForLine(log, /^frames: /, 600000);
    const m = /frames: \d+, ([\d.]+) ms each; \d+ painted, ([\d.]+) ms each/.exec(line);
    pageFrames.push(Number(m[1]));
    paints.push(Number(m[2]));
    await page.close();
  }
  const nativeFrames = [];
  for (let i = 0; i < Math.min(3, runs); i++) {
    const run = nativeSeconds(['--level', '30', '--replay', replay]);
    const frames = Number(/frame=(\d+)/.exec(run.out)[1]);
    nativeFrames.push(run.seconds * 1000 / frames);
  }
  const web = median(pageFrames);
  const paint = median(paints);
  const native = median(nativeFrames);
  console.log('level 30 frame: page ' + web.toFixed(3) + ' ms, native headless ' + native.toFixed(3) +
              ' ms, ratio ' + (web / native).toFixed(2) + 'x; painting it ' + paint.toFixed(3) +
              ' ms; a displayed frame ' + (web + paint).toFixed(3) + ' ms of the 16.7 ms at 60 frames/s');
  await browser.close();
  server.close();
}

main().catch(e => { console.error(e); process.exit(1); });
