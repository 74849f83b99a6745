// The game's page as a player meets it, with a look into its state through the page's probe
// (host/web/test_probe.cpp): the screen shown, named nodes, stored values, frames and volumes.
import assert from 'node:assert/strict';

// The game's design area, in design points, origin at the bottom left.
export const kDesign = {width: 640, height: 1136};
const kPoll = 50;

export async function until(what, check, timeout = 20000) {
  const end = Date.now() + timeout;
  let last;
  for (;;) {
    last = await check();
    if (last) return last;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, kPoll));
  }
}

// A page of the game in `context`, its console kept in `page.lines`.
export async function openGame(context, url) {
  const page = await context.newPage();
  page.lines = [];
  page.on('console', (message) => page.lines.push(message.text()));
  page.on('pageerror', (error) => page.lines.push('page error: ' + error.message));
  await page.goto(url);
  await gameStarted(page);
  return page;
}

// The game's main has run, so the probe can answer.
export async function gameStarted(page, timeout = 20000) {
  await until('the game to start',
              () => page.evaluate(() => typeof fryerProbe !== 'undefined' && Module.calledRun),
              timeout);
}

export const state = (page) => page.evaluate(() => fryerProbe.state());
export const node = (page, name) => page.evaluate((n) => fryerProbe.node(n), name);
export const stored = (page, key) => page.evaluate((k) => fryerProbe.store(k), key);

export async function waitForScene(page, scene, timeout = 20000) {
  return until(`the screen ${scene}`, async () => {
    const now = await state(page);
    return now.scene === scene && !now.transitioning && now;
  }, timeout);
}

const onScreen = (found) =>
  found.x >= 0 && found.x <= kDesign.width && found.y >= 0 && found.y <= kDesign.height;

// A visible node on the screen that has come to rest (buttons slide in).
export async function waitForNode(page, name, timeout = 20000) {
  let last = null;
  return until(`the node ${name}`, async () => {
    const found = await node(page, name);
    const resting = found && found.visible && onScreen(found) && last && found.x === last.x &&
                    found.y === last.y;
    last = found;
    return resting && found;
  }, timeout);
}

// Where a design point is on the page: the design area is fitted whole into the canvas.
export async function pagePoint(page, x, y) {
  const box = await page.locator('#canvas').boundingBox();
  const scale = Math.min(box.width / kDesign.width, box.height / kDesign.height);
  return {
    x: box.x + (box.width - kDesign.width * scale) / 2 + x * scale,
    y: box.y + (box.height - kDesign.height * scale) / 2 + (kDesign.height - y) * scale,
  };
}

export async function touchAt(page, x, y) {
  const point = await pagePoint(page, x, y);
  await page.touchscreen.tap(point.x, point.y);
}

// Touches the centre of a visible node (named as scenarios name nodes).
export async function touch(page, name) {
  const found = await waitForNode(page, name);
  await touchAt(page, found.x, found.y);
}

// One finger from one design point to another, as a swipe.
export async function swipe(page, from, to, steps = 8) {
  const session = await page.context().newCDPSession(page);
  const points = [];
  for (let i = 0; i <= steps; ++i) {
    points.push(await pagePoint(page, from.x + (to.x - from.x) * i / steps,
                                from.y + (to.y - from.y) * i / steps));
  }
  const send = (type, point) => session.send('Input.dispatchTouchEvent', {
    type, touchPoints: point ? [{x: point.x, y: point.y}] : []});
  await send('touchStart', points[0]);
  for (const point of points.slice(1)) await send('touchMove', point);
  await send('touchEnd');
  await session.detach();
}

// From the first start to the title: the terms, then the notification consent.
export async function acceptTermsAndConsent(page) {
  await waitForScene(page, 'AgreeScene');
  await touch(page, 'agree_button');
  await waitForScene(page, 'ConfigScene');
  assert.equal(await stored(page, 'UD_AGREE_USER'), true);
  await touch(page, 'config_yes');
  await waitForScene(page, 'TitleScene');
}

// The title's buttons come after its opening; the fryer then asks the server for the time.
export async function enterFryer(page) {
  await touch(page, 'start_button');
  await waitForScene(page, 'Main');
  await until('the server time', async () => !(await node(page, 'dialog_wait_for_get_real_time')));
}

// The page as if the player switched to another tab and back: the browser's own signal, with
// the page's visibility answering as a hidden tab's does.
export async function setHidden(page, hidden) {
  await page.evaluate((isHidden) => {
    Object.defineProperty(document, 'hidden', {configurable: true, get: () => isHidden});
    Object.defineProperty(document, 'visibilityState',
                          {configurable: true, get: () => (isHidden ? 'hidden' : 'visible')});
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

// The free twentyfold speed-up offered on the first visit of the fryer: taken, its help closed.
export async function takeTheFreeSpeedUp(page) {
  await touch(page, 'img:start1_off.png');
  await touch(page, 'img:help_close_off.png');
  await until('the offer to close', async () => !(await node(page, 'dialog_mini_help')));
}

// The time server answers `seconds` after the real time from now on, in its own words.
export async function timeServerAhead(page, seconds) {
  await page.route('**/gettime', (route) => route.fulfill({
    contentType: 'application/json',
    body: `{"time": ${Math.floor(Date.now() / 1000) + seconds}}`,
  }));
}

// A normal seed chosen on the item screen and put into the first slot.
export async function putANormalSeed(page) {
  await touch(page, 'button_item');
  // The item screen takes a choice once its last button has slid in.
  await waitForNode(page, 'img:shopbtn_05_off.png');
  await touch(page, 'img:shopbtn_01_off.png');
  await until('the item screen to close', async () => !(await node(page, 'hidden_layer')));
  await touch(page, 'slot_0');
  await waitForNode(page, 'img:tane01_normal.png');
}

// The seed of the first slot grown on the game clock: the time server is two hours ahead and
// the fryer asks it again (back to the title and in once more).
export async function growTheFirstSlot(page) {
  await timeServerAhead(page, 7200);
  await touch(page, 'button_back');
  await waitForScene(page, 'TitleScene');
  await enterFryer(page);
  // Past its last stage, a character tells the stage its time would have reached.
  const grown = (line) => Number((line.match(/slot 0 grows to stage (\d+)/) || [])[1]) >= 10;
  await until('the character to grow', () => page.lines.some(grown));
}

// The frame a web view shows its page in, as the page lays it out (null while there is none
// or it is hidden), with the text of the page in it.
export async function webViewFrame(page) {
  return page.evaluate(() => {
    const frame = document.querySelector('iframe.engine-web-view');
    if (!frame || getComputedStyle(frame).display === 'none') return null;
    const box = frame.getBoundingClientRect();
    const document_ = frame.contentDocument;
    return {
      x: box.x, y: box.y, width: box.width, height: box.height,
      sandbox: frame.getAttribute('sandbox'),
      text: document_ && document_.body ? document_.body.innerText : '',
      origin: frame.contentWindow.origin,
      scrollTop: document_ && document_.scrollingElement ? document_.scrollingElement.scrollTop : 0,
    };
  });
}

// The rectangle of a node (centre and size in design points) on the page.
export async function pageRect(page, found) {
  const topLeft = await pagePoint(page, found.x - found.width / 2, found.y + found.height / 2);
  const bottomRight = await pagePoint(page, found.x + found.width / 2, found.y - found.height / 2);
  return {x: topLeft.x, y: topLeft.y, width: bottomRight.x - topLeft.x,
          height: bottomRight.y - topLeft.y};
}
