// Frame statistics of the browser page in Debian's Chromium, in the shape the desktop's
// --frame-stats writes: from a first start through the terms and consent to the title, a while
// there, then the fryer with its slots planted, a while there. Every frame is timed twice by
// wrapping requestAnimationFrame: the time since the last frame (what the player sees; its
// fps) and the time the game's own frame callback took on the main thread (what the desktop
// calls a frame's work). Frames are filed under the screen the page's probe names.
//
// Beside each run, in the same browser and viewport, a reference page draws one full-screen
// quad a frame with WebGL in a buffer of the size the game's canvas has: the most frames this
// machine's (software) WebGL gives a page that size, against which the game's rate is put.
//
//   tools/web/build.sh && node bench/web/frame_stats.mjs [OUT.json]
//
// FRAME_SECONDS sets the time on each of the title, the fryer and the reference (default 10);
// DENSITIES the page's pixels a point, one run each in that order (default 1,2,3; a phone's is
// 3; 1,2,3,1,2,3 runs each twice; the browser draws without a GPU here). UNCAPPED=1 lifts the
// browser's 60 Hz limit, so both pages draw as fast as they can: what a frame costs rather than
// whether it fits in one refresh.
import {writeFileSync} from 'node:fs';

import {launchChromium} from '../../tests/web/lib/browser.js';
import {acceptTermsAndConsent, enterFryer, openGame, putANormalSeed, takeTheFreeSpeedUp, touch} from '../../tests/web/lib/game.js';
import {startServer} from '../../tests/web/lib/server.js';

const kSeconds = Number(process.env.FRAME_SECONDS || 10);
const kDensities = (process.env.DENSITIES || '1,2,3').split(',').map(Number);
const kViewport = {width: 390, height: 844};
const out = process.argv[2] || 'build/web/frame_stats.json';

// The reference: one full-screen quad a frame, its buffer `width` x `height` pixels with the
// game's context attributes (no alpha, no antialiasing), the intervals between its frames (ms)
// kept in window.referenceIntervals.
const kReferencePage = `<!doctype html><html><head><style>
html, body { margin: 0; height: 100%; overflow: hidden; background: #000; }
canvas { position: fixed; left: 0; top: 0; width: 100vw; height: 100vh; display: block; }
</style></head><body><canvas id="c"></canvas><script>
const canvas = document.getElementById('c');
const params = new URLSearchParams(location.hash.slice(1));
canvas.width = Number(params.get('w'));
canvas.height = Number(params.get('h'));
const gl = canvas.getContext('webgl', {alpha: false, antialias: false});
const shader = (type, source) => {
  const s = gl.createShader(type);
  gl.shaderSource(s, source);
  gl.compileShader(s);
  return s;
};
const program = gl.createProgram();
gl.attachShader(program, shader(gl.VERTEX_SHADER,
    'attribute vec2 p; void main() { gl_Position = vec4(p, 0.0, 1.0); }'));
gl.attachShader(program, shader(gl.FRAGMENT_SHADER,
    'precision mediump float; uniform float t; ' +
    'void main() { gl_FragColor = vec4(t, 0.5, 0.2, 1.0); }'));
gl.linkProgram(program);
gl.useProgram(program);
gl.bindBuffer(gl.ARRAY_BUFFER, gl.createBuffer());
gl.bufferData(gl.ARRAY_BUFFER, new Float32Array([-1, -1, 1, -1, -1, 1, 1, 1]), gl.STATIC_DRAW);
gl.enableVertexAttribArray(0);
gl.vertexAttribPointer(0, 2, gl.FLOAT, false, 0, 0);
const shade = gl.getUniformLocation(program, 't');
window.referenceIntervals = [];
let last;
const frame = (stamp) => {
  if (last !== undefined) window.referenceIntervals.push(stamp - last);
  last = stamp;
  gl.viewport(0, 0, canvas.width, canvas.height);
  gl.uniform1f(shade, (stamp / 1000) % 1);
  gl.drawArrays(gl.TRIANGLE_STRIP, 0, 4);
  requestAnimationFrame(frame);
};
requestAnimationFrame(frame);
</script></body></html>`;

// Runs in the page before its scripts: the game's loop asks for each frame through
// requestAnimationFrame, so timing the callbacks times the game's frames. Other parts of the
// page ask too; callbacks of one frame share its time stamp and are added up into it.
const kFrameClock = () => {
  const calls = [];
  window.fryerFrameTimes = calls;
  const screen = () => {
    if (typeof fryerProbe === 'undefined' || !globalThis.Module || !Module.calledRun) {
      return '(loading)';
    }
    return fryerProbe.state().scene || '(none)';
  };
  const ask = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => ask((stamp) => {
    const start = performance.now();
    try {
      callback(stamp);
    } finally {
      calls.push([stamp, performance.now() - start, screen()]);
    }
  });
};

// [interval since the frame before, work, screen] for each frame after the first.
function framesOf(calls) {
  const frames = [];
  let previous;
  let current;
  for (const [stamp, work, screen] of calls) {
    if (current && current.stamp === stamp) {
      current.work += work;
      current.screen = screen;
      continue;
    }
    if (current && previous)
      frames.push([current.stamp - previous.stamp, current.work, current.screen]);
    previous = current;
    current = {stamp, work, screen};
  }
  return frames;
}

function summary(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
  const round = (ms) => Math.round(ms * 100) / 100;
  return {
    frames: sorted.length,
    p50_ms: round(at(0.5)),
    p95_ms: round(at(0.95)),
    p99_ms: round(at(0.99)),
    worst_ms: round(sorted[sorted.length - 1]),
    over_16_7_ms: sorted.filter((ms) => ms > 16.7).length,
    over_33_ms: sorted.filter((ms) => ms > 33).length,
  };
}

// The whole run and each screen: frame intervals with their fps, and the game's work.
function statistics(frames) {
  const entry = (some) => {
    const intervals = some.map((f) => f[0]);
    const total = intervals.reduce((a, b) => a + b, 0);
    return {
      ...summary(intervals),
      fps: Math.round((some.length / total) * 1e4) / 10,
      work: summary(some.map((f) => f[1]))
    };
  };
  const screens = {};
  for (const name of new Set(frames.map((f) => f[2]))) {
    screens[name] = entry(frames.filter((f) => f[2] === name));
  }
  return {...entry(frames), screens};
}

async function gameRun(browser, url, density) {
  const context = await browser.newContext(
      {viewport: kViewport, deviceScaleFactor: density, hasTouch: true});
  try {
    await context.addInitScript(kFrameClock);
    const page = await openGame(context, url + '/');
    await acceptTermsAndConsent(page);
    await page.waitForTimeout(kSeconds * 1000);
    await enterFryer(page);
    await takeTheFreeSpeedUp(page);
    await putANormalSeed(page);
    for (let slot = 1; slot < 15; ++slot) await touch(page, `slot_${slot}`);
    await page.waitForTimeout(kSeconds * 1000);
    const stats = statistics(framesOf(await page.evaluate(() => window.fryerFrameTimes)));
    const buffer = await page.evaluate(() => {
      const canvas = document.getElementById('canvas');
      return {width: canvas.width, height: canvas.height};
    });
    return {stats, buffer};
  } finally {
    await context.close();
  }
}

async function referenceRun(browser, density, buffer) {
  const context = await browser.newContext({viewport: kViewport, deviceScaleFactor: density});
  try {
    const page = await context.newPage();
    await page.route('http://reference.invalid/**', (route) =>
      route.fulfill({contentType: 'text/html', body: kReferencePage}));
    await page.goto(`http://reference.invalid/#w=${buffer.width}&h=${buffer.height}`);
    await page.waitForTimeout(kSeconds * 1000);
    const intervals = await page.evaluate(() => window.referenceIntervals);
    const total = intervals.reduce((a, b) => a + b, 0);
    return {buffer, ...summary(intervals), fps: Math.round((intervals.length / total) * 1e4) / 10};
  } finally {
    await context.close();
  }
}

const row = (name, s) => `${name.padEnd(14)} ${String(s.frames).padStart(6)} ` +
    `${s.fps.toFixed(1).padStart(5)} fps  interval p50 ${s.p50_ms} p99 ${s.p99_ms} worst ` +
    `${s.worst_ms} >16.7 ${s.over_16_7_ms} >33 ${s.over_33_ms}` +
    (s.work ? `  work p50 ${s.work.p50_ms} p99 ${s.work.p99_ms} worst ${s.work.worst_ms}` : '');

// The game's fps on a screen over the reference's, or null where the run did not reach it.
function ofReference(stats, reference, screen) {
  const seen = stats.screens[screen];
  return seen ? Math.round((seen.fps / reference.fps) * 100) / 100 : null;
}

const server = await startServer();
const browser = await launchChromium(
    process.env.UNCAPPED === '1' ? ['--disable-gpu-vsync', '--disable-frame-rate-limit'] : []);
try {
  const results = [];
  for (const density of kDensities) {
    const game = await gameRun(browser, server.url, density);
    const reference = await referenceRun(browser, density, game.buffer);
    const against = {
      TitleScene: ofReference(game.stats, reference, 'TitleScene'),
      Main: ofReference(game.stats, reference, 'Main'),
    };
    results.push({density, buffer: game.buffer, game: game.stats, reference, ofReference: against});
    console.log(`density ${density}: the buffer ${game.buffer.width} x ${game.buffer.height}`);
    console.log(row('(whole run)', game.stats));
    for (const [name, s] of Object.entries(game.stats.screens)) console.log(row(name, s));
    console.log(row('(reference)', reference));
    console.log(`of the reference: title ${against.TitleScene}, fryer ${against.Main}`);
  }
  writeFileSync(out, JSON.stringify(results, null, 2) + '\n');
  console.log(`written to ${out}`);
} finally {
  await browser.close();
  server.stop();
}
