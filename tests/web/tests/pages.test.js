// The terms and the news are real pages in a sandboxed frame over the web view: the page's own
// layout and scrolling, no scripts, the origin of the maker's server; a page that does not load
// shows the game's notice instead.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {acceptTermsAndConsent, node, openGame, pageRect, state, touch, until, waitForNode,
        waitForScene, webViewFrame} from '../lib/game.js';
import {gameSuite} from '../lib/suite.js';

const suite = gameSuite();
const kLoadFailed = 'ページを読み込めませんでした。';

function assertCovers(frame, rect) {
  for (const side of ['x', 'y', 'width', 'height']) {
    assert.ok(Math.abs(frame[side] - rect[side]) <= 2, `${side}: ${frame[side]} vs ${rect[side]}`);
  }
}

test('the terms page is shown in a frame over the web view and scrolls in it', async () => {
  const profile = await suite.newProfile();
  const page = await openGame(profile, suite.server.url);
  await waitForScene(page, 'AgreeScene');
  const frame = await until('the terms in their frame', async () => {
    const shown = await webViewFrame(page);
    return shown && shown.text.includes('利用規約') && shown;
  });
  assertCovers(frame, await pageRect(page, await waitForNode(page, 'agree_web_view')));
  assert.doesNotMatch(frame.sandbox, /allow-scripts/);
  assert.equal(frame.origin, new URL(suite.server.url).origin);

  const box = {x: frame.x + frame.width / 2, y: frame.y + frame.height / 2};
  await page.mouse.move(box.x, box.y);
  await page.mouse.wheel(0, 400);
  await until('the page to scroll', async () => (await webViewFrame(page)).scrollTop > 0);

  await acceptTermsAndConsent(page);
  assert.equal(await webViewFrame(page), null, 'the frame goes with its screen');
  await profile.close();
});

test('a script in a page does not run', async () => {
  const profile = await suite.newProfile();
  await profile.route('**/apps/frydle_kiyaku.html', (route) => route.fulfill({
    contentType: 'text/html',
    body: '<html><body><h1>利用規約</h1><script>parent.document.title = "ran"</script></body></html>',
  }));
  const page = await openGame(profile, suite.server.url);
  await waitForScene(page, 'AgreeScene');
  await until('the page in its frame', async () => (await webViewFrame(page))?.text.includes('利用規約'));
  assert.notEqual(await page.title(), 'ran');
  await profile.close();
});

// The same rule as the window's view: what its opener would refuse is no link in the frame.
test('the links of a page in its frame go where the window would open them, or nowhere',
     async () => {
  const profile = await suite.newProfile();
  await profile.route('**/apps/frydle_kiyaku.html', (route) => route.fulfill({
    contentType: 'text/html; charset=utf-8',
    body: '<html><body><h1>利用規約</h1>' +
        '<a id="script" href="javascript:parent.document.title=\'ran\'">a</a>' +
        '<a id="data" href="data:text/html,&lt;script&gt;alert(1)&lt;/script&gt;">b</a>' +
        '<a id="user" href="http://user:pw@example.com/">c</a>' +
        '<a id="query" href="https://example.com?x=1">d</a>' +
        '<a id="japanese" href="/お知らせ.html">e</a>' +
        '</body></html>',
  }));
  const page = await openGame(profile, suite.server.url);
  await waitForScene(page, 'AgreeScene');
  await until('the page in its frame', async () => (await webViewFrame(page))?.text.includes('利用規約'));
  const links = await page.evaluate(() => {
    const shown = document.querySelector('iframe.engine-web-view').contentDocument;
    return Object.fromEntries([...shown.querySelectorAll('a')].map(
        (link) => [link.id, {href: link.getAttribute('href'), target: link.getAttribute('target')}]));
  });
  assert.deepEqual(links, {
    script: {href: null, target: null},
    data: {href: null, target: null},
    user: {href: null, target: null},
    query: {href: 'https://example.com?x=1', target: '_blank'},
    japanese: {href: suite.server.url + '/%E3%81%8A%E7%9F%A5%E3%82%89%E3%81%9B.html',
               target: '_blank'},
  });
  await profile.close();
});

test('the news page is shown in its frame; a news page that does not load shows the notice',
     async () => {
  const profile = await suite.newProfile();
  const page = await openGame(profile, suite.server.url);
  await acceptTermsAndConsent(page);
  await touch(page, 'news_button');
  await waitForScene(page, 'WhatsNews');
  const frame = await until('the news in their frame', async () => {
    const shown = await webViewFrame(page);
    return shown && shown.text.includes('お知らせ') && shown;
  });
  assertCovers(frame, await pageRect(page, await waitForNode(page, 'news_web_view')));
  assert.equal(await node(page, `text:${kLoadFailed}`), null);

  await touch(page, 'news_close');
  await waitForScene(page, 'TitleScene');
  await profile.route('**/apps/frydle_news_a.html', (route) => route.abort());
  await touch(page, 'news_button');
  await waitForScene(page, 'WhatsNews');
  await waitForNode(page, `text:${kLoadFailed}`);
  assert.equal(await webViewFrame(page), null);
  assert.equal((await state(page)).scene, 'WhatsNews');
  await profile.close();
});
