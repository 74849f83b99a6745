// The page as an app on the home screen: Chromium finds it installable, with the game's name,
// colours and drawn icons; the tab shows a favicon of its own; and once the player has agreed
// to the terms, the browser is asked to keep the save for good.
import assert from 'node:assert/strict';
import {mkdtempSync, rmSync} from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {test} from 'node:test';

import {launchWithProfile} from '../lib/browser.js';
import {acceptTermsAndConsent, openGame, until, waitForScene} from '../lib/game.js';
import {decodePng, regionColours} from '../lib/pixels.js';
import {gameSuite, kPhone} from '../lib/suite.js';

const suite = gameSuite();

async function fetchPng(url) {
  const response = await fetch(url);
  assert.equal(response.status, 200, url);
  assert.equal(response.headers.get('content-type'), 'image/png', url);
  return decodePng(Buffer.from(await response.arrayBuffer()));
}

// An icon is drawn: of its stated size, its middle a picture of many colours, and, for one the
// system crops (maskable), no see-through pixel anywhere.
function assertDrawnIcon(picture, size, {opaque}) {
  assert.equal(picture.width, size);
  assert.equal(picture.height, size);
  const middle =
      regionColours(picture, {x: size / 4, y: size / 4, width: size / 2, height: size / 2});
  assert.ok(
      middle.distinct > (size >= 64 ? 64 : 16) && middle.mean[3] > 250,
      `the middle is drawn: ${JSON.stringify(middle)}`);
  if (opaque) {
    for (let i = 3; i < picture.rgba.length; i += 4) assert.equal(picture.rgba[i], 255);
  }
}

test('Chromium finds the page installable, with the game\'s name, colours and icons', async () => {
  const folder = mkdtempSync(path.join(os.tmpdir(), 'fryer-profile-'));
  const profile = await launchWithProfile(folder, kPhone);
  const page = await openGame(profile, suite.server.url);
  const session = await profile.newCDPSession(page);
  const manifest = await session.send('Page.getAppManifest');
  assert.deepEqual(manifest.errors, []);
  const fields = JSON.parse(manifest.data);
  assert.equal(fields.name, 'フライドル');
  assert.equal(fields.display, 'standalone');
  assert.equal(fields.orientation, 'portrait');
  assert.match(fields.theme_color, /^#[0-9a-f]{6}$/);
  assert.match(fields.background_color, /^#[0-9a-f]{6}$/);
  const installable = await until('Chromium to judge the page', async () => {
                        const answer = await session.send('Page.getInstallabilityErrors');
                        return answer.installabilityErrors.length === 0 && answer;
                      }, 30000).catch(async () => session.send('Page.getInstallabilityErrors'));
  assert.deepEqual(installable.installabilityErrors, []);

  const base = new URL(manifest.url);
  const purposes = new Set();
  for (const icon of fields.icons) {
    const size = Number(icon.sizes.split('x')[0]);
    purposes.add(`${size} ${icon.purpose}`);
    assertDrawnIcon(
        await fetchPng(new URL(icon.src, base)), size, {opaque: icon.purpose === 'maskable'});
  }
  assert.deepEqual([...purposes].sort(), ['192 any', '512 any', '512 maskable']);

  const heads =
      await page.evaluate(() => ({
                            favicon: document.querySelector('link[rel=icon]').href,
                            touchIcon: document.querySelector('link[rel=apple-touch-icon]').href,
                            theme: document.querySelector('meta[name=theme-color]').content,
                          }));
  assert.equal(heads.theme, fields.theme_color);
  assertDrawnIcon(await fetchPng(heads.favicon), 32, {opaque: false});
  assertDrawnIcon(await fetchPng(heads.touchIcon), 180, {opaque: true});
  await profile.close();
  rmSync(folder, {recursive: true, force: true});
});

test('the save is asked to be kept once the player has agreed to the terms', async () => {
  const profile = await suite.newProfile();
  await profile.addInitScript(() => {
    globalThis.fryerPersistAsks = 0;
    const ask = navigator.storage.persist.bind(navigator.storage);
    navigator.storage.persist = () => {
      ++globalThis.fryerPersistAsks;
      return ask();
    };
  });
  const asks = (page) => page.evaluate(() => globalThis.fryerPersistAsks);
  const answered = (page) => page.lines.some(
      (line) => /^engine: the browser keeps the save for good: (yes|no)$/.test(line));

  const page = await openGame(profile, suite.server.url);
  await waitForScene(page, 'AgreeScene');
  await page.waitForTimeout(500);
  assert.equal(await asks(page), 0, 'not before the terms are agreed');
  await acceptTermsAndConsent(page);
  await until('the browser\'s answer', () => answered(page));
  assert.equal(await asks(page), 1);
  await page.close();

  // Agreed before: asked again at each start, once.
  const again = await openGame(profile, suite.server.url);
  await until('the browser\'s answer', () => answered(again));
  await again.waitForTimeout(500);
  assert.equal(await asks(again), 1);
  await profile.close();
});
