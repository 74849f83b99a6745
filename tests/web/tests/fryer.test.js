// The fryer played by touch: a seed put, grown on the server's clock and harvested; the
// harvest survives the tab being closed at once.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {acceptTermsAndConsent, enterFryer, growTheFirstSlot, node, openGame, putANormalSeed,
        stored, takeTheFreeSpeedUp, touch, until, waitForScene} from '../lib/game.js';
import {gameSuite} from '../lib/suite.js';

const suite = gameSuite();
// Milliseconds from seeing the harvest to the tab closing, for a player in a hurry.
const kQuickestClose = 400;

async function harvestOnce(profile) {
  const page = await openGame(profile, suite.server.url);
  await acceptTermsAndConsent(page);
  await enterFryer(page);
  await takeTheFreeSpeedUp(page);
  await putANormalSeed(page);
  const slots = await stored(page, 'UD_FRYER_SLOT_INFO');
  assert.match(slots, /^0{8}[0-9a-f]{2}0{7}10{7}10{6}/, 'slot 0 holds a normal seed');
  await growTheFirstSlot(page);
  assert.equal(await stored(page, 'UD_AMERICAN'), null);
  await touch(page, 'slot_0');
  await until('the harvest', async () => (await stored(page, 'UD_AMERICAN')) === 1);
  return page;
}

test('a seed put by touch grows and is harvested by touch', async () => {
  const profile = await suite.newProfile();
  const page = await harvestOnce(profile);
  assert.match(await stored(page, 'UD_FRYER_SLOT_INFO'), /^0{24}010{30}/, 'slot 0 is empty again');
  await profile.close();
});

test('a tab closed right after a harvest has the harvest when opened again', async () => {
  const profile = await suite.newProfile();
  const page = await harvestOnce(profile);
  // Closed as soon as a quick player would: the count of characters made shows the harvest,
  // and a moment later the tab is gone.
  await until('the harvest on screen', async () => (await node(page, 'name_american')).text === '1');
  await page.waitForTimeout(kQuickestClose);
  await page.close();
  const again = await openGame(profile, suite.server.url);
  await waitForScene(again, 'TitleScene');
  assert.equal(await stored(again, 'UD_AMERICAN'), 1);
  assert.match(await stored(again, 'UD_FRYER_SLOT_INFO'), /^0{24}010{30}/);
  await profile.close();
});
