// One writer per save: a second tab of the game tells the player it is open elsewhere and
// does not start; the first tab plays on.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {openGame, state, until, waitForScene} from '../lib/game.js';
import {gameSuite} from '../lib/suite.js';

const suite = gameSuite();

test('a second tab of the game is refused', async () => {
  const profile = await suite.newProfile();
  const first = await openGame(profile, suite.server.url);
  await waitForScene(first, 'ConnectScene');

  const second = await profile.newPage();
  await second.goto(suite.server.url + '/');
  const notice = second.locator('#notice');
  await notice.waitFor({state: 'visible'});
  assert.match(await notice.innerText(), /別のタブで開いています/);
  await second.waitForTimeout(1000);
  assert.equal(await second.evaluate(() => Boolean(globalThis.Module && Module.calledRun)), false,
               'the game does not start in the second tab');
  assert.equal(await second.locator('#canvas').isVisible(), false);

  const before = (await state(first)).frames;
  await until('the first tab to play on', async () => (await state(first)).frames > before + 10);
  await profile.close();
});
