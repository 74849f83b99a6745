// The browser's save is never silently lost: a change is on its way to IndexedDB in the frame
// that made it, so a tab closed right after keeps it; a save that cannot be read at start
// shows the store problem and is never started over; a write that does not arrive is told
// to the player, kept, and written again once the database takes it.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {acceptTermsAndConsent, enterFryer, node, openGame, pageRect, stored, takeTheFreeSpeedUp, touch, until, waitForNode, waitForScene} from '../lib/game.js';
import {pageRegion, screenshot} from '../lib/pixels.js';
import {gameSuite} from '../lib/suite.js';

const suite = gameSuite();
const kCloses = 3;

test('a tab closed in the frame after a change keeps it', async () => {
  for (let round = 0; round < kCloses; ++round) {
    const profile = await suite.newProfile();
    const page = await openGame(profile, suite.server.url);
    await waitForScene(page, 'AgreeScene');
    await touch(page, 'agree_button');
    // The probe answers between frames: the frame that stored the agreement has committed.
    await until('the agreement', () => stored(page, 'UD_AGREE_USER'), 5000);
    await page.close();

    const again = await openGame(profile, suite.server.url);
    await waitForScene(again, 'TitleScene');
    assert.equal(await stored(again, 'UD_AGREE_USER'), true, `round ${round}`);
    await profile.close();
  }
});

// The player's save, made in one tab of `profile`: terms agreed, the fryer visited once.
async function playOnce(profile) {
  const page = await openGame(profile, suite.server.url);
  await acceptTermsAndConsent(page);
  await enterFryer(page);
  await takeTheFreeSpeedUp(page);
  const logins = await stored(page, 'UD_COUNT_NUM_LOGIN');
  assert.equal(logins, 1);
  await page.close();
  return logins;
}

// What the screen shows where a node is: drawn, not blank.
async function assertDrawn(page, name) {
  const found = await waitForNode(page, name);
  const region = pageRegion(await screenshot(page), await pageRect(page, found));
  assert.ok(
      region.distinct > 8 && region.darkShare < 0.95,
      `${name} is drawn: ${JSON.stringify(region)}`);
}

test('a save that cannot be read shows the store problem and is never started over', async () => {
  const profile = await suite.newProfile();
  await playOnce(profile);
  // The browser's storage refuses to open until the test lets it.
  await profile.addInitScript(refuseStorageWhileFlagged);
  await profile.addInitScript(() => {
    globalThis.fryerStorageRefused = true;
  });

  const page = await openGame(profile, suite.server.url);
  await waitForScene(page, 'StoreProblemScene');
  await assertDrawn(page, 'store_problem_retry');
  await page.waitForTimeout(1000);
  assert.equal(
      (await page.evaluate(() => fryerProbe.state())).scene, 'StoreProblemScene',
      'no new game starts');
  // Going away now writes nothing over the save.
  await page.close();

  const retried = await openGame(profile, suite.server.url);
  await waitForScene(retried, 'StoreProblemScene');
  await refuseStorage(retried, false);
  await until(
      'the save to be read',
      () => retried.lines.some(
          (line) => line.startsWith('engine: the save was read from IndexedDB')));
  await touch(retried, 'store_problem_retry');
  await waitForScene(retried, 'TitleScene');
  assert.equal(await stored(retried, 'UD_COUNT_NUM_LOGIN'), 1, 'the old save plays on');
  await profile.close();
});

// The browser's storage refuses to open while the page's flag says so.
function refuseStorageWhileFlagged() {
  globalThis.fryerStorageRefused = false;
  const open = IDBFactory.prototype.open;
  IDBFactory.prototype.open = function(...args) {
    if (globalThis.fryerStorageRefused)
      throw new DOMException('refused by the test', 'UnknownError');
    return open.apply(this, args);
  };
}

const refuseStorage = (page, refused) => page.evaluate((flag) => {
  globalThis.fryerStorageRefused = flag;
}, refused);

const kWriteFailures = [
  {
    // Chromium applies a quota to the connections opened after it: full from the start.
    name: 'the site\'s storage full',
    beforeStart: ({session, origin}) =>
        session.send('Storage.overrideQuotaForOrigin', {origin, quotaSize: 1}),
    whilePlaying: async () => {},
    heal: ({session, origin}) => session.send('Storage.overrideQuotaForOrigin', {origin}),
  },
  {
    name: 'the site\'s storage cleared while the game runs, and not reopened for a while',
    beforeStart: async () => {},
    whilePlaying: async ({session, origin, page}) => {
      await refuseStorage(page, true);
      await session.send('Storage.clearDataForOrigin', {origin, storageTypes: 'indexeddb'});
    },
    heal: ({page}) => refuseStorage(page, false),
  },
];

for (const failure of kWriteFailures) {
  test(
      `a save that does not reach IndexedDB is told, kept and written again: ${failure.name}`,
      async () => {
        const profile = await suite.newProfile();
        await profile.addInitScript(refuseStorageWhileFlagged);
        const origin = new URL(suite.server.url).origin;
        const session = await profile.newCDPSession(await profile.newPage());
        await failure.beforeStart({session, origin});
        const page = await openGame(profile, suite.server.url);
        await acceptTermsAndConsent(page);
        await failure.whilePlaying({session, origin, page});

        // Changes the database cannot take: the player is told over the screen.
        await enterFryer(page);
        await takeTheFreeSpeedUp(page);
        await assertDrawn(page, 'store_save_notice');
        assert.equal(await stored(page, 'UD_COUNT_NUM_LOGIN'), 1, 'kept in memory');

        await failure.heal({session, origin, page});
        await until(
            'the notice to go once the save is written',
            async () => !(await node(page, 'store_save_notice')), 30000);
        await page.close();

        const again = await openGame(profile, suite.server.url);
        await waitForScene(again, 'TitleScene');
        assert.equal(await stored(again, 'UD_COUNT_NUM_LOGIN'), 1);
        assert.equal(await stored(again, 'UD_DIALOG_SPEEDUP_20'), 0);
        await profile.close();
      });
}
