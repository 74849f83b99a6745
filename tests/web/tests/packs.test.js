// The resource packs a screen needs come when it is first shown; a pack that cannot be fetched
// (the maker's server out of reach) is waited for and fetched again, its pictures never shown
// as missing ones, and they appear once it is in.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {acceptTermsAndConsent, openGame, touch, until, waitForScene} from '../lib/game.js';
import {checkerSquares, comparePictures} from '../lib/pictures.js';
import {gameSuite} from '../lib/suite.js';

const suite = gameSuite();
const kCollectionPack = '**/S-140_Collect.*.pack';

test('a screen whose pack cannot be fetched waits for it instead of showing missing pictures',
     async () => {
  // Without the service worker, whose own fetches no route of the test sees: the server is out
  // of reach for every fetch of the pack.
  const profile = await suite.newProfile({deviceScaleFactor: 1, serviceWorkers: 'block'});
  const page = await openGame(profile, suite.server.url);
  await acceptTermsAndConsent(page);
  let refused = 0;
  await profile.route(kCollectionPack, (route) => {
    ++refused;
    return route.abort('connectionrefused');
  });
  await touch(page, 'collection_button');
  await waitForScene(page, 'Collection');
  await until('the pack to be retried', () => refused >= 2);
  const comparer = await suite.browser.newPage();
  const waiting = await page.screenshot();
  assert.equal(await checkerSquares(comparer, waiting), 0, 'no missing picture while waiting');
  assert.ok(page.lines.some((line) => /S-140_Collect.*waiting for it/.test(line)));

  await profile.unroute(kCollectionPack);
  await until('the pack to come', () => page.lines.some((l) => /fetched S-140 Collect after/.test(l)));
  await page.waitForTimeout(200);
  const shown = await page.screenshot();
  assert.equal(await checkerSquares(comparer, shown), 0);
  const box = {x: 0, y: 0, width: 432, height: 768};
  const change = await comparePictures(comparer, waiting, shown, box, []);
  assert.ok(change.different / change.compared > 0.05,
            `the book's pictures appear once their pack is in (${change.different} squares changed)`);
  await profile.close();
});
