// The browser judged by its pixels: the scenario that photographs every screen, panel and
// notice of the game (tests/scenarios/screens_painted.scn) runs twice, in the headless harness
// and in the screen tour's page (the harness's commands built for the browser) on a phone of
// 390 x 844 points at density 3, and each of the browser's pictures is compared with the
// harness's: nothing the desktop paints may be missing (the page's black ground, a bare white or
// a missing picture's checker), and the pictures must agree within the tolerance of
// lib/pictures.js. The terms and news pages are real pages in frames over their web views in the
// browser, text in the desktop's: each frame is compared on its own (in place over its view,
// loaded and painted) and its rectangle is left out of the whole picture's comparison.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {test} from 'node:test';

import {launchChromium} from '../lib/browser.js';
import {kDesign, until} from '../lib/game.js';
import {comparePictures, kTolerance, verdict} from '../lib/pictures.js';
import {repository, required, startServer} from '../lib/server.js';

const kScenario = path.join(repository, 'tests/scenarios/screens_painted.scn');
const kPhone = {viewport: {width: 390, height: 844}, deviceScaleFactor: 3, hasTouch: true, isMobile: true};
// A frame lies over its view to within this many points of the page.
const kFramePlace = 2;
// Most of a frame's squares show its page, not a bare ground.
const kFrameBareShare = 0.5;
// No line of the scenario takes this long in the browser unless the page is stuck.
const kLineTimeout = 60000;
const kReport = process.env.FRYER_TOUR_REPORT || path.join(repository, 'build/web/screen_tour.json');

function withTimeout(promise, ms, why) {
  let timer;
  const late = new Promise((resolve, reject) => {
    timer = setTimeout(() => reject(new Error(why())), ms);
  });
  return Promise.race([promise, late]).finally(() => clearTimeout(timer));
}

function desktopPictures() {
  const harness = required('FRYER_HARNESS', path.join(repository, 'build/default/tools/fryer/fryer'));
  const folder = mkdtempSync(path.join(os.tmpdir(), 'fryer-tour-desktop-'));
  execFileSync(harness, ['--headless', '--script', kScenario], {cwd: folder, stdio: 'ignore'});
  return folder;
}

// The design area in the browser's picture (its pixels), fitted whole into the canvas.
function designArea(box, density) {
  const scale = Math.min(box.width / kDesign.width, box.height / kDesign.height);
  return {
    x: (box.x + (box.width - kDesign.width * scale) / 2) * density,
    y: (box.y + (box.height - kDesign.height * scale) / 2) * density,
    width: kDesign.width * scale * density,
    height: kDesign.height * scale * density,
    scale,
  };
}

// The page as it stands: the canvas, the web views the game shows and the frames over them.
const pageLayout = () => {
  const box = document.getElementById('canvas').getBoundingClientRect();
  const frames = [...document.querySelectorAll('iframe.engine-web-view')]
                     .filter((frame) => getComputedStyle(frame).display !== 'none')
                     .map((frame) => {
                       const r = frame.getBoundingClientRect();
                       const body = frame.contentDocument && frame.contentDocument.body;
                       return {x: r.x, y: r.y, width: r.width, height: r.height,
                               text: body ? body.innerText.trim() : ''};
                     });
  return {box: {x: box.x, y: box.y, width: box.width, height: box.height},
          views: fryerTour.webViews(), frames};
};

const framesLoaded = () => [...document.querySelectorAll('iframe.engine-web-view')].every(
    (frame) => getComputedStyle(frame).display === 'none' ||
               (frame.contentDocument && frame.contentDocument.readyState === 'complete'));

// Each web view has its frame over it, loaded with its page; no frame is shown without a view.
function frameProblems(layout, area, masks) {
  const problems = [];
  const unused = [...layout.frames];
  layout.views.forEach((view, i) => {
    const want = {x: area.x / layout.density + view.left * area.scale,
                  y: area.y / layout.density + (kDesign.height - view.top) * area.scale,
                  width: (view.right - view.left) * area.scale,
                  height: (view.top - view.bottom) * area.scale};
    const at = unused.findIndex((f) => ['x', 'y', 'width', 'height'].every(
        (side) => Math.abs(f[side] - want[side]) <= kFramePlace));
    if (at < 0) {
      problems.push(`no frame over the web view at ${JSON.stringify(view)}`);
      return;
    }
    const [frame] = unused.splice(at, 1);
    if (!frame.text) problems.push('the frame over a web view shows no page');
    if (masks[i].bareShare > kFrameBareShare) {
      problems.push(`the frame over a web view is ${Math.round(masks[i].bareShare * 100)} % bare`);
    }
  });
  for (const frame of unused) problems.push(`a frame without a web view at ${JSON.stringify(frame)}`);
  return problems;
}

async function runTour(page, comparer, desktop) {
  const lines = readFileSync(kScenario, 'utf8').split('\n');
  const screens = [];
  for (let i = 0; i < lines.length; ++i) {
    const line = lines[i].trim();
    const label = `${path.basename(kScenario)}:${i + 1}`;
    if (!line || line.startsWith('#') || /^expect painted\b/.test(line)) continue;
    const shot = line.match(/^screenshot\s+(\S+)$/);
    if (!shot) {
      const outcome = await withTimeout(
          page.evaluate(([l, at]) => fryerTour.run(l, at), [lines[i], label]), kLineTimeout,
          () => `${label}: ${line} did not end within ${kLineTimeout / 1000} s; the page said:\n` +
                page.said.slice(-20).join('\n'));
      assert.equal(outcome.status, 0, outcome.report);
      continue;
    }
    await until('the frames to load their pages', () => page.evaluate(framesLoaded));
    const png = await page.screenshot({type: 'png'});
    const layout = {...await page.evaluate(pageLayout), density: kPhone.deviceScaleFactor};
    const area = designArea(layout.box, layout.density);
    const masks = layout.views.map((v) => ({left: v.left, right: v.right, top: kDesign.height - v.top,
                                            bottom: kDesign.height - v.bottom}));
    const found = await comparePictures(comparer, readFileSync(path.join(desktop, shot[1])), png,
                                        area, masks);
    const reasons = [...verdict(found), ...frameProblems(layout, area, found.masks)];
    screens.push({screen: path.basename(shot[1], '.png'), line: i + 1,
                  differentPercent: Math.round(found.different / found.compared * 1000) / 10,
                  missingSquares: found.missing, worstSquareMean: Math.round(found.worstMean),
                  frames: layout.frames.length, reasons});
    if (process.env.FRYER_TOUR_PICTURES) {
      mkdirSync(process.env.FRYER_TOUR_PICTURES, {recursive: true});
      writeFileSync(path.join(process.env.FRYER_TOUR_PICTURES, path.basename(shot[1])), png);
    }
  }
  return screens;
}

test('every screen of the game looks in the browser as it does on the desktop', async () => {
  const desktop = desktopPictures();
  const server = await startServer(
      {site: required('FRYER_WEB_TOUR', path.join(repository, 'build/web/tour'))});
  const browser = await launchChromium();
  try {
    const context = await browser.newContext(kPhone);
    const page = await context.newPage();
    page.said = [];
    page.on('console', (message) => page.said.push(message.text()));
    page.on('pageerror', (error) => page.said.push('page error: ' + error.message));
    // The time server answers with the scenario's device clock, as the harness's own does.
    await page.route('**/gettime', async (route) => route.fulfill({
      contentType: 'application/json',
      body: `{"time": ${Math.floor(await page.evaluate(() => fryerTour.deviceClock()))}}`,
    }));
    await page.goto(server.url + '/');
    await until('the tour to start', () => page.evaluate(
        () => typeof fryerTour !== 'undefined' && globalThis.Module && Module.calledRun));
    const comparer = await browser.newPage();
    const screens = await runTour(page, comparer, desktop);
    mkdirSync(path.dirname(kReport), {recursive: true});
    writeFileSync(kReport, JSON.stringify({tolerance: kTolerance, screens}, null, 2) + '\n');
    for (const s of screens) {
      console.log(`${s.screen.padEnd(36)} differ ${String(s.differentPercent).padStart(5)} %  ` +
                  `missing ${String(s.missingSquares).padStart(4)}  worst mean ${s.worstSquareMean}` +
                  (s.reasons.length ? '  FAILS' : ''));
    }
    const pictures = readFileSync(kScenario, 'utf8').match(/^screenshot /gm).length;
    assert.equal(screens.length, pictures, 'every picture of the scenario was taken');
    const failing = screens.filter((s) => s.reasons.length > 0);
    assert.deepEqual(failing.map((s) => `${s.screen}: ${s.reasons.join('; ')}`), [],
                     page.said.filter((l) => /missing|could not/.test(l)).join('\n'));
  } finally {
    await browser.close();
    server.stop();
    rmSync(desktop, {recursive: true, force: true});
  }
});
