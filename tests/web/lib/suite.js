// What every browser test file shares: one Chromium and the game's server for the file, and a
// fresh browser profile (storage, locks) for each test.
import {after, before} from 'node:test';

import {launchChromium} from './browser.js';
import {gameServer} from './server.js';

// A phone-like page by default: touch, portrait.
export const kPhone = {viewport: {width: 432, height: 768}, hasTouch: true, isMobile: true};

export function gameSuite() {
  const suite = {};
  before(async () => {
    suite.server = await gameServer();
    suite.browser = await launchChromium();
  });
  after(async () => {
    await suite.browser?.close();
    suite.server?.stop();
  });
  suite.newProfile = (options = {}) => suite.browser.newContext({...kPhone, ...options});
  return suite;
}
