// A game moved by transfer code from the desktop program to the browser page and back: the
// desktop's headless program and the page's own server keep their codes in one PostgreSQL,
// which this file starts in a temporary folder and stops at the end.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {after, before, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {launchChromium} from '../lib/browser.js';
import {acceptTermsAndConsent, gameStarted, node, openGame, stored, touch, until, waitForNode, waitForScene} from '../lib/game.js';
import {startServer} from '../lib/server.js';
import {kPhone} from '../lib/suite.js';

const repository = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');
const kPassword = 'fry-2027';
const scratch = mkdtempSync(path.join(os.tmpdir(), 'fryer-transfer-web-'));
const clusterState = path.join(scratch, 'cluster.state');
let conninfo, server, browser;

before(async () => {
  execFileSync(path.join(repository, 'tests/postgres/postgres_cluster.sh'), ['start', clusterState]);
  conninfo = readFileSync(clusterState, 'utf8').split('\n')[0];
  server = await startServer({
    args: ['--data', scratch, '--transfer-postgres', conninfo, '--transfer-cost', 'test'],
  });
  browser = await launchChromium();
});

after(async () => {
  await browser?.close();
  await server?.stop();
  execFileSync(path.join(repository, 'tests/postgres/postgres_cluster.sh'), ['stop', clusterState]);
  rmSync(scratch, {recursive: true, force: true});
});

// Runs a scenario on the desktop program with its own data folder, against the same codes, its
// clock set to the real one that the page's server keeps the codes by.
function desktop(script) {
  const program =
      process.env.FRYER_PROGRAM || path.join(repository, 'build/default/tools/fryer/fryer');
  const file = path.join(scratch, 'desktop.scn');
  writeFileSync(file, `clock set ${Math.floor(Date.now() / 1000)}\n` + script);
  execFileSync(program, ['--headless', '--script', file, '--data', path.join(scratch, 'desktop'),
                         '--transfer-postgres', conninfo],
               {stdio: ['ignore', 'inherit', 'inherit']});
}

const kToPanel = 'launch\nwait 5.9\ntap settings_button\nexpect scene Setting\ntap setting_transfer\n';

function shownCode(tree) {
  if (tree.name === 'transfer_shown_code') return tree.text;
  for (const child of tree.children || []) {
    const found = shownCode(child);
    if (found) return found;
  }
  return '';
}

async function openTransferPanel(page) {
  await touch(page, 'settings_button');
  await waitForScene(page, 'Setting');
  await touch(page, 'setting_transfer');
  await waitForNode(page, 'transfer_issue');
}

test('a game moves from the desktop to the browser by code and password, and back', async () => {
  // The desktop's game, and a code for it.
  const dump = path.join(scratch, 'code.json');
  desktop('store set UD_AGREE_USER bool true\nstore set UD_DIALOG_SPEEDUP_20 int 0\n' +
          'store set UD_A_POINT int 4321\nstore set UD_A_HISTORY int 90000\n' + kToPanel +
          `tap transfer_issue\ntype "${kPassword}"\ntap transfer_go\nwait 1\n` +
          `dump scene ${dump}\nquit\n`);
  const code = shownCode(JSON.parse(readFileSync(dump, 'utf8')));
  assert.match(code, /^[2-9A-HJKMNP-Z]{5}-[2-9A-HJKMNP-Z]{5}$/);

  // The browser takes it, typed on the page's keyboard.
  const profile = await browser.newContext(kPhone);
  const page = await openGame(profile, server.url);
  await acceptTermsAndConsent(page);
  await waitForScene(page, 'TitleScene');
  await until('the title buttons', async () => (await node(page, 'settings_button'))?.visible, 10000);
  await openTransferPanel(page);
  await touch(page, 'transfer_take');
  await waitForNode(page, 'transfer_code');
  await page.keyboard.type(code.toLowerCase());
  await page.keyboard.press('Enter');
  await page.keyboard.type(kPassword);
  await touch(page, 'transfer_go');
  await until('the summary', async () => /A-POINT  4321/.test((await node(page, 'transfer_message'))?.text || ''));
  await touch(page, 'transfer_go');
  await until('the game taken', async () => (await stored(page, 'UD_A_POINT')) === 4321);
  await until('the taking confirmed', async () => (await stored(page, 'UD_TRANSFER_PENDING')) === null);

  // And back: a code made in the browser, taken by the desktop.
  await touch(page, 'transfer_back');
  await waitForScene(page, 'SplashScene');
  await waitForScene(page, 'TitleScene');
  await until('the title buttons', async () => (await node(page, 'settings_button'))?.visible, 10000);
  await openTransferPanel(page);
  await touch(page, 'transfer_issue');
  await waitForNode(page, 'transfer_password');
  await page.keyboard.type(kPassword);
  await touch(page, 'transfer_go');
  const shown = await until('the code', async () => (await node(page, 'transfer_shown_code'))?.text);
  // The desktop learns at its start that its game went to the browser, and starts anew.
  desktop('launch\nwait 4\nexpect dialog dialog_moved\npress dialog dialog_moved 1\nwait 6\n' +
          'expect scene AgreeScene\nexpect store UD_A_POINT absent\n' +
          'store set UD_AGREE_USER bool true\nstore set UD_DIALOG_SPEEDUP_20 int 0\nquit\n' +
          kToPanel + `tap transfer_take\ntype "${shown}"\nkey return\ntype "${kPassword}"\n` +
          'tap transfer_go\nwait 1\ntap transfer_go\nwait 1\nexpect store UD_A_POINT 4321\n' +
          'expect log "the taking is confirmed"\nquit\n');

  // The browser's next start learns that its game has moved on.
  await page.reload();
  await gameStarted(page);
  await waitForNode(page, 'dialog_moved');
  await profile.close();
});
