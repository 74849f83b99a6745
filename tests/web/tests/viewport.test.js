// On a phone-sized screen the page is the game: the canvas fills the viewport, drawn at the
// screen's pixel density up to one pixel a design point, the design area is fitted whole, and
// nothing scrolls or overflows.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {
  acceptTermsAndConsent,
  kDesign,
  openGame,
  pagePoint,
  until,
  waitForScene,
} from '../lib/game.js';
import {pageRegion, screenshot} from '../lib/pixels.js';
import {gameSuite} from '../lib/suite.js';

const suite = gameSuite();
const kPhoneSize = {
  width: 390,
  height: 844
};

test('a 390 x 844 phone at density 3 is filled without overflow', async () => {
  const profile = await suite.newProfile({viewport: kPhoneSize, deviceScaleFactor: 3});
  const page = await openGame(profile, suite.server.url);
  await acceptTermsAndConsent(page);
  const layout = await page.evaluate(() => {
    const box = document.getElementById('canvas').getBoundingClientRect();
    const root = document.scrollingElement;
    return {
      box: {x: box.x, y: box.y, width: box.width, height: box.height},
      scroll: {width: root.scrollWidth, height: root.scrollHeight},
      client: {width: root.clientWidth, height: root.clientHeight},
    };
  });
  assert.deepEqual(layout.box, {x: 0, y: 0, ...kPhoneSize});
  assert.deepEqual(layout.scroll, layout.client, 'the page has nothing to scroll');
  assert.deepEqual(layout.client, kPhoneSize);

  // The whole design area is on the screen, as wide as the screen.
  const topLeft = await pagePoint(page, 0, kDesign.height);
  const bottomRight = await pagePoint(page, kDesign.width, 0);
  assert.ok(Math.abs(topLeft.x) < 0.5 && Math.abs(bottomRight.x - kPhoneSize.width) < 0.5);
  assert.ok(topLeft.y >= 0 && bottomRight.y <= kPhoneSize.height);

  await page.mouse.wheel(0, 600);
  await page.touchscreen.tap(kPhoneSize.width / 2, kPhoneSize.height - 5);
  assert.deepEqual(await page.evaluate(() => [scrollX, scrollY]), [0, 0]);
  await profile.close();
});

// A phone turned sideways keeps the game upright and asks, in the bar beside it, to be turned
// back; a phone held upright and a desktop window show no such hint.
const kTurnCases = [
  {name: 'a phone held sideways', options: {viewport: {width: 844, height: 390}}, hint: true},
  {name: 'a phone held upright', options: {viewport: kPhoneSize}, hint: false},
  {
    name: 'a desktop window',
    options: {viewport: {width: 1280, height: 720}, hasTouch: false, isMobile: false},
    hint: false,
  },
];

for (const turn of kTurnCases) {
  test(`the turn-the-phone hint: ${turn.name}`, async () => {
    const profile = await suite.newProfile(turn.options);
    const page = await openGame(profile, suite.server.url);
    await waitForScene(page, 'AgreeScene');
    const hint = page.locator('#turn-phone');
    assert.equal(await hint.isVisible(), turn.hint);
    // The design area stays upright and whole: taller than wide.
    const topLeft = await pagePoint(page, 0, kDesign.height);
    const bottomRight = await pagePoint(page, kDesign.width, 0);
    assert.ok(bottomRight.y - topLeft.y > bottomRight.x - topLeft.x);
    if (turn.hint) {
      const bar = await hint.boundingBox();
      assert.ok(
          bar.x >= 0 && bar.x + bar.width <= topLeft.x + 0.5 && bar.width > 100,
          `the hint is in the bar beside the game: ${JSON.stringify(bar)}`);
      const picture = await screenshot(page);
      const card = pageRegion(picture, await hint.locator('div').boundingBox());
      assert.ok(card.distinct > 8 && card.darkShare < 0.5, `drawn: ${JSON.stringify(card)}`);
      const game = pageRegion(picture, {
        x: topLeft.x,
        y: topLeft.y,
        width: bottomRight.x - topLeft.x,
        height: bottomRight.y - topLeft.y
      });
      assert.ok(
          game.distinct > 64 && game.darkShare < 0.5, `the game is drawn: ${JSON.stringify(game)}`);
    }
    await profile.close();
  });
}

// The canvas's drawing buffer has the screen's pixels up to one a design point (pictures and
// text are drawn at one pixel a point; more would cost frames and show nothing sharper), and
// follows the page when it is resized. A 390-pixel-wide phone shows the design's 640 points.
const kBufferCases = [
  {name: 'phone, density 1', viewport: kPhoneSize, density: 1, buffer: {width: 390, height: 844}},
  {name: 'phone, density 2', viewport: kPhoneSize, density: 2, buffer: {width: 640, height: 1385}},
  {name: 'phone, density 3', viewport: kPhoneSize, density: 3, buffer: {width: 640, height: 1385}},
  {
    name: 'phone, density 3, turned sideways after the start',
    viewport: kPhoneSize,
    turned: {width: 844, height: 390},
    density: 3,
    buffer: {width: 2458, height: 1136},
  },
  {
    name: 'desktop window, density 2',
    viewport: {width: 1280, height: 720},
    density: 2,
    desktop: true,
    buffer: {width: 2018, height: 1136},
  },
];

for (const size of kBufferCases) {
  test(`the drawing buffer: ${size.name}`, async () => {
    const options = {viewport: size.viewport, deviceScaleFactor: size.density};
    const profile = await suite.newProfile(
        size.desktop ? {...options, hasTouch: false, isMobile: false} : options);
    const page = await openGame(profile, suite.server.url);
    await waitForScene(page, 'AgreeScene');
    if (size.turned) await page.setViewportSize(size.turned);
    const buffer = () => page.evaluate(() => {
      const canvas = document.getElementById('canvas');
      return {width: canvas.width, height: canvas.height};
    });
    const near = (a, b) => Math.abs(a.width - b.width) <= 1 && Math.abs(a.height - b.height) <= 1;
    await until(`a buffer of ${JSON.stringify(size.buffer)}`,
                async () => near(await buffer(), size.buffer), 5000)
        .catch(async () => assert.deepEqual(await buffer(), size.buffer));
    // The smaller buffer, scaled up by the page, still shows the whole game.
    const topLeft = await pagePoint(page, 0, kDesign.height);
    const bottomRight = await pagePoint(page, kDesign.width, 0);
    const game = pageRegion(await screenshot(page), {
      x: topLeft.x,
      y: topLeft.y,
      width: bottomRight.x - topLeft.x,
      height: bottomRight.y - topLeft.y
    });
    assert.ok(
        game.distinct > 64 && game.darkShare < 0.5, `the game is drawn: ${JSON.stringify(game)}`);
    await profile.close();
  });
}
