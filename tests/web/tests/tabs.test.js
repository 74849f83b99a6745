// One writer per save: a second tab of the game tells the player it is open elsewhere and
// does not start while the first tab plays on; once the first is closed, it starts by itself
// on the save the first one left.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {acceptTermsAndConsent, gameStarted, openGame, pageRect, state, stored, until, waitForNode, waitForScene} from '../lib/game.js';
import {pageRegion, screenshot} from '../lib/pixels.js';
import {gameSuite} from '../lib/suite.js';

const suite = gameSuite();

test('a second tab waits for the first and then starts by itself', async () => {
  const profile = await suite.newProfile();
  const first = await openGame(profile, suite.server.url);
  await acceptTermsAndConsent(first);

  const second = await profile.newPage();
  await second.goto(suite.server.url + '/');
  const notice = second.locator('#notice');
  await notice.waitFor({state: 'visible'});
  assert.match(await notice.innerText(), /別のタブで開いています/);
  await second.waitForTimeout(1000);
  assert.equal(
      await second.evaluate(() => Boolean(globalThis.Module && Module.calledRun)), false,
      'the game does not start in the second tab');
  assert.equal(await second.locator('#canvas').isVisible(), false);

  const before = (await state(first)).frames;
  await until('the first tab to play on', async () => (await state(first)).frames > before + 10);
  const waited = await screenshot(second);
  assert.ok(pageRegion(waited, await notice.boundingBox()).distinct > 2, 'the notice is drawn');

  await first.close();
  await gameStarted(second);
  await notice.waitFor({state: 'hidden'});
  await waitForScene(second, 'TitleScene');
  assert.equal(await stored(second, 'UD_AGREE_USER'), true, 'the first tab\'s save');
  const start = await waitForNode(second, 'start_button');
  const region = pageRegion(await screenshot(second), await pageRect(second, start));
  assert.ok(
      region.distinct > 8 && region.darkShare < 0.9,
      `the title is drawn: ${JSON.stringify(region)}`);
  await profile.close();
});
