// A hidden tab is the game's background: no frames, no sound; its return is the foreground,
// on which the fryer asks the server for the time again. A time server that cannot be reached
// leads to the connection-error screen.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {acceptTermsAndConsent, enterFryer, openGame, setHidden, state, takeTheFreeSpeedUp, touch,
        until, waitForNode, waitForScene} from '../lib/game.js';
import {gameSuite} from '../lib/suite.js';

const suite = gameSuite();

test('a hidden tab stops frames and sound, and its return fetches the time', async () => {
  const profile = await suite.newProfile();
  const page = await openGame(profile, suite.server.url);
  await acceptTermsAndConsent(page);
  await enterFryer(page);
  await takeTheFreeSpeedUp(page);
  const timeAsks = [];
  page.on('request', (request) => {
    if (new URL(request.url()).pathname === '/gettime') timeAsks.push(request);
  });

  await setHidden(page, true);
  const hidden = await until('the background', async () => {
    const now = await state(page);
    return !now.animating && now;
  });
  assert.equal(hidden.musicVolume, 0);
  assert.equal(hidden.effectsVolume, 0);
  await page.waitForTimeout(500);
  assert.equal((await state(page)).frames, hidden.frames, 'no frame while hidden');
  assert.equal(timeAsks.length, 0);

  await setHidden(page, false);
  const shown = await until('the foreground', async () => {
    const now = await state(page);
    return now.animating && now.frames > hidden.frames + 10 && now;
  });
  assert.ok(shown.musicVolume > 0 && shown.effectsVolume > 0, 'the stored volume is back');
  await until('the time asked for again', () => timeAsks.length > 0);
  await waitForScene(page, 'Main');
  await profile.close();
});

test('a time server that cannot be reached shows the connection error', async () => {
  const profile = await suite.newProfile();
  const page = await openGame(profile, suite.server.url);
  await acceptTermsAndConsent(page);
  await page.route('**/gettime', (route) => route.abort('connectionrefused'));
  await touch(page, 'start_button');
  await waitForScene(page, 'ConnectErrorScene');
  await waitForNode(page, 'text:通信エラー');

  await page.unroute('**/gettime');
  await touch(page, 'img:alert_button_01_01_off.png');
  await waitForScene(page, 'TitleScene');
  assert.equal((await state(page)).scene, 'TitleScene');
  await profile.close();
});
