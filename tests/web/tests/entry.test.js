// A first start in the browser: splash, connection check, the terms as a real page, the
// notification consent, the title; the next start goes straight to the title.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {acceptTermsAndConsent, openGame, state, stored, waitForScene} from '../lib/game.js';
import {gameSuite} from '../lib/suite.js';

const suite = gameSuite();

test('a first start goes through the terms and the consent to the title', async () => {
  const profile = await suite.newProfile();
  const page = await openGame(profile, suite.server.url);
  assert.equal((await state(page)).scene, 'SplashScene');
  await waitForScene(page, 'ConnectScene');
  assert.equal(await stored(page, 'UD_AGREE_USER'), null);
  await acceptTermsAndConsent(page);
  assert.equal(await stored(page, 'UD_NOTIFY_ON'), true);
  await page.close();

  const again = await openGame(profile, suite.server.url);
  await waitForScene(again, 'ConnectScene');
  await waitForScene(again, 'TitleScene');
  await profile.close();
});
