// The browser page's figures, in Debian's Chromium: what a first visit transfers and how soon
// it draws, with the network of a phone on a good line (20 Mbit/s down, 40 ms round trip,
// through the DevTools protocol); frames per second on the fryer; the page's memory after a
// minute on the title; a returning visit through the service worker with the browser's HTTP
// cache off, and a start with no network at all. With --screenshots it also writes
// docs/title_browser.png and docs/fryer_browser.png; with --visits only the visits are measured.
//
//   tools/web/build.sh && node bench/web/page_figures.mjs [--screenshots] [--visits]
//
// The page is served by nginx with deploy/nginx.conf; FRYER_WEB_SITE says where the built site
// is (default: build/web/site).
import {readFileSync} from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

import {launchChromium} from '../../tests/web/lib/browser.js';
import {acceptTermsAndConsent, enterFryer, gameStarted, openGame, putANormalSeed, state, takeTheFreeSpeedUp, touch, waitForScene} from '../../tests/web/lib/game.js';
import {startNginx} from '../../tests/web/lib/server.js';

const repository = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const kNetwork = {
  offline: false,
  latency: 40,
  downloadThroughput: 20e6 / 8,
  uploadThroughput: 5e6 / 8
};
const kFpsSeconds = 10;
const kTitleMinute = 60_000;
const kSettleMs = 3000;

// Milliseconds from navigation to the first frame the game drew, and to the first frame of
// the terms and of the title screens, as the page saw them.
const kFrameClock = () => {
  window.fryerTimes = {};
  const look = () => {
    if (typeof fryerProbe !== 'undefined' && globalThis.Module && Module.calledRun) {
      const now = fryerProbe.state();
      if (now.frames > 0 && fryerTimes.firstFrame === undefined) {
        fryerTimes.firstFrame = performance.now();
      }
      if (fryerTimes[now.scene] === undefined) fryerTimes[now.scene] = performance.now();
    }
    requestAnimationFrame(look);
  };
  requestAnimationFrame(look);
};

// A phone's page: 390 x 844 points at `density` pixels a point.
async function newVisit(browser, density = 3) {
  const context = await browser.newContext(
      {viewport: {width: 390, height: 844}, deviceScaleFactor: density, hasTouch: true});
  await context.addInitScript(kFrameClock);
  return context;
}

// Every byte the page took off the network (as sent, so compressed where it was) until
// `settled` resolves.
async function transfer(context, url, settled, network = kNetwork) {
  const page = await context.newPage();
  const session = await context.newCDPSession(page);
  await session.send('Network.enable');
  await session.send('Network.emulateNetworkConditions', network);
  // Only the service worker's keeping counts: nothing comes from the browser's HTTP cache.
  await session.send('Network.setCacheDisabled', {cacheDisabled: true});
  const byUrl = new Map();
  const urls = new Map();
  session.on('Network.requestWillBeSent', (e) => urls.set(e.requestId, e.request.url));
  session.on('Network.loadingFinished', (e) => {
    const url = urls.get(e.requestId);
    const name = url ? new URL(url).pathname : '(not seen starting)';
    byUrl.set(name, (byUrl.get(name) || 0) + e.encodedDataLength);
  });
  page.lines = [];
  page.on('console', (message) => page.lines.push(message.text()));
  await page.goto(url);
  await gameStarted(page, 60000);
  await settled(page);
  await page.waitForTimeout(kSettleMs);
  const bytes = [...byUrl.values()].reduce((a, b) => a + b, 0);
  const times = await page.evaluate(() => window.fryerTimes);
  return {page, session, bytes, byUrl, times};
}

const megabytes = (bytes) => (bytes / 1e6).toFixed(2) + ' MB';
const seconds = (ms) => (ms === undefined ? 'never' : (ms / 1000).toFixed(2) + ' s');

// The service worker keeps the whole build once the game runs: how long after navigation
// its cache is whole, and the bytes of the visit up to then.
async function keptBuild(page) {
  await page.waitForFunction(
      () => navigator.serviceWorker.controller !== null, null, {timeout: 300000});
  return page.evaluate(() => performance.now());
}

// What nginx sent since `mark` (a count of its answers): bytes of bodies, and the answers.
function sentSince(mark) {
  const answers = server.answered().slice(mark);
  return {bytes: answers.reduce((sum, answer) => sum + answer.bytes, 0), answers};
}

async function firstVisit(browser, url) {
  const mark = server.answered().length;
  const context = await newVisit(browser);
  const visit = await transfer(context, url, (page) => waitForScene(page, 'AgreeScene', 60000));
  const biggest = [...visit.byUrl.entries()].sort((a, b) => b[1] - a[1]).slice(0, 8);
  const bytesToTerms = visit.bytes;
  const keptAt = await keptBuild(visit.page);
  const allBytes = sentSince(mark).bytes;
  await context.close();
  return {visit, biggest, bytesToTerms, keptAt, allBytes};
}

// A returning player: the save from the first visit, the build kept by the service worker in
// the same profile; the browser's HTTP cache off.
async function laterVisit(browser, url, network = kNetwork) {
  const context = await newVisit(browser);
  const warm = await openGame(context, url);
  await acceptTermsAndConsent(warm);
  await keptBuild(warm);
  await warm.close();
  const scene = network.offline ? 'ConnectErrorScene' : 'TitleScene';
  if (network.offline) await context.setOffline(true);
  const mark = server.answered().length;
  const visit = await transfer(context, url, (page) => waitForScene(page, scene, 60000), network);
  visit.sent = sentSince(mark);
  await context.close();
  return visit;
}

async function fryerFramesPerSecond(browser, url, density) {
  const context = await newVisit(browser, density);
  const page = await openGame(context, url);
  await acceptTermsAndConsent(page);
  await enterFryer(page);
  await takeTheFreeSpeedUp(page);
  await putANormalSeed(page);
  for (let slot = 1; slot < 15; ++slot) await touch(page, `slot_${slot}`);
  await page.waitForTimeout(kSettleMs);
  const before = await state(page);
  const started = Date.now();
  await page.waitForTimeout(kFpsSeconds * 1000);
  const after = await state(page);
  const fps = (after.frames - before.frames) / ((Date.now() - started) / 1000);
  return {fps, page, context};
}

async function rendererMemory(browser, session) {
  const {processInfo} = await session.send('SystemInfo.getProcessInfo');
  let rss = 0;
  for (const process of processInfo.filter((p) => p.type === 'renderer')) {
    try {
      const status = readFileSync(`/proc/${process.id}/status`, 'utf8');
      rss = Math.max(rss, Number(status.match(/VmRSS:\s+(\d+)/)[1]) * 1024);
    } catch {
      // ended meanwhile
    }
  }
  return rss;
}

async function titleMinuteMemory(browser, url) {
  const context = await newVisit(browser);
  const page = await openGame(context, url);
  await acceptTermsAndConsent(page);
  await page.waitForTimeout(kTitleMinute);
  const session = await context.newCDPSession(page);
  const browserSession = await browser.newBrowserCDPSession();
  const heap = await session.send('Runtime.getHeapUsage');
  const wasm = await page.evaluate(() => HEAP8.byteLength);
  const rss = await rendererMemory(browser, browserSession);
  await context.close();
  return {heap: heap.usedSize, wasm, rss};
}

async function screenshots(browser, url) {
  const context = await browser.newContext({viewport: {width: 320, height: 568}, hasTouch: true});
  const page = await openGame(context, url);
  await acceptTermsAndConsent(page);
  await page.waitForTimeout(3000);
  await page.screenshot({path: path.join(repository, 'docs/title_browser.png')});
  await enterFryer(page);
  await takeTheFreeSpeedUp(page);
  await putANormalSeed(page);
  for (let slot = 1; slot < 15; slot += 2) await touch(page, `slot_${slot}`);
  await page.waitForTimeout(3000);
  await page.screenshot({path: path.join(repository, 'docs/fryer_browser.png')});
  await context.close();
}

// Served as players get it: by nginx with the deployment's settings (gzip, lasting caches).
const server = await startNginx();
const browser = await launchChromium();
try {
  const first = await firstVisit(browser, server.url + '/');
  const t = first.visit.times;
  console.log(
      `first visit, 20 Mbit/s and 40 ms: ${megabytes(first.visit.bytes)} to the terms ` +
      `(target <= 8 MB); first frame ${seconds(t.firstFrame)}, terms ${seconds(t.AgreeScene)}`);
  for (const [name, bytes] of first.biggest) console.log(`  ${megabytes(bytes)}  ${name}`);
  console.log(
      `  the build kept by the service worker ${seconds(first.keptAt)} after ` +
      `navigation (its own fetches are not slowed by the emulated network); nginx ` +
      `sent ${megabytes(first.allBytes)} by then`);
  const later = await laterVisit(browser, server.url + '/');
  const l = later.times;
  console.log(
      `later visit, HTTP cache off, build kept by the service worker: ` +
      `${megabytes(later.bytes)}; first frame ${seconds(l.firstFrame)}, ` +
      `title ${seconds(l.TitleScene)} (target <= 3 s)`);
  for (const [name, bytes] of later.byUrl) console.log(`  ${bytes} bytes  ${name}`);
  console.log(
      '  nginx answered: ' +
      later.sent.answers.map((a) => `${a.path} ${a.status} ${a.bytes} B`).join(', '));
  const offline = await laterVisit(browser, server.url + '/', {...kNetwork, offline: true});
  const o = offline.times;
  console.log(
      `later visit with no network: ${megabytes(offline.bytes)}, nginx answered ` +
      `${offline.sent.answers.length}; first frame ` +
      `${seconds(o.firstFrame)}, 通信エラー ${seconds(o.ConnectErrorScene)}`);
  for (const density of process.argv.includes('--visits') ? [] : [1, 3]) {
    const fryer = await fryerFramesPerSecond(browser, server.url + '/', density);
    await fryer.context.close();
    console.log(
        `fryer, 15 slots, density ${density}: ${fryer.fps.toFixed(1)} frames per second ` +
        '(target >= 55)');
  }
  if (!process.argv.includes('--visits')) {
    const memory = await titleMinuteMemory(browser, server.url + '/');
    console.log(
        `a minute on the title: renderer ${megabytes(memory.rss)} resident, ` +
        `wasm memory ${megabytes(memory.wasm)}, JS heap ${megabytes(memory.heap)}`);
  }
  if (process.argv.includes('--screenshots')) await screenshots(browser, server.url + '/');
} finally {
  await browser.close();
  server.stop();
}
