// Frame statistics of the browser page in Debian's Chromium, in the shape the desktop's
// --frame-stats writes: from a first start through the terms and consent to the title, a while
// there, then the fryer with its slots planted, a while there. Every frame is timed twice by
// wrapping requestAnimationFrame: the time since the last frame (what the player sees; its
// fps) and the time the game's own frame callback took on the main thread (what the desktop
// calls a frame's work). Frames are filed under the screen the page's probe names.
//
//   tools/web/build.sh && node bench/web/frame_stats.mjs [OUT.json]
//
// FRAME_SECONDS sets the time on each of the title and the fryer (default 10), DENSITY the
// page's pixels a point (default 3, a phone's; the browser draws without a GPU here).
import {writeFileSync} from 'node:fs';

import {launchChromium} from '../../tests/web/lib/browser.js';
import {acceptTermsAndConsent, enterFryer, openGame, putANormalSeed, takeTheFreeSpeedUp, touch} from '../../tests/web/lib/game.js';
import {startServer} from '../../tests/web/lib/server.js';

const kSeconds = Number(process.env.FRAME_SECONDS || 10);
const kDensity = Number(process.env.DENSITY || 3);
const out = process.argv[2] || 'build/web/frame_stats.json';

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

const server = await startServer();
const browser = await launchChromium();
try {
  const context = await browser.newContext(
      {viewport: {width: 390, height: 844}, deviceScaleFactor: kDensity, hasTouch: true});
  await context.addInitScript(kFrameClock);
  const page = await openGame(context, server.url + '/');
  await acceptTermsAndConsent(page);
  await page.waitForTimeout(kSeconds * 1000);
  await enterFryer(page);
  await takeTheFreeSpeedUp(page);
  await putANormalSeed(page);
  for (let slot = 1; slot < 15; ++slot) await touch(page, `slot_${slot}`);
  await page.waitForTimeout(kSeconds * 1000);
  const stats = statistics(framesOf(await page.evaluate(() => window.fryerFrameTimes)));
  writeFileSync(out, JSON.stringify(stats, null, 2) + '\n');
  const row = (name, s) => `${name.padEnd(14)} ${String(s.frames).padStart(6)} ` +
      `${s.fps.toFixed(1).padStart(5)} fps  interval p50 ${s.p50_ms} p99 ${s.p99_ms} worst ` +
      `${s.worst_ms} >16.7 ${s.over_16_7_ms} >33 ${s.over_33_ms}  work p50 ${s.work.p50_ms} ` +
      `p99 ${s.work.p99_ms} worst ${s.work.worst_ms}`;
  console.log(row('(whole run)', stats));
  for (const [name, s] of Object.entries(stats.screens)) console.log(row(name, s));
  console.log(`written to ${out}`);
} finally {
  await browser.close();
  server.stop();
}
