// Debian's Chromium driven by playwright-core: no browser of playwright's own is downloaded.
import {execFileSync} from 'node:child_process';
import {existsSync} from 'node:fs';
import {chromium} from 'playwright-core';

// CHROMIUM names the browser; else the first chromium on the PATH.
export function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('which', [name], {encoding: 'utf8'}).trim();
    } catch {
      // not this one
    }
  }
  if (existsSync('/usr/bin/chromium')) return '/usr/bin/chromium';
  throw new Error('no Chromium found: install Debian\'s chromium or set CHROMIUM');
}

function launchArguments(more = []) {
  const args = ['--autoplay-policy=no-user-gesture-required', '--mute-audio', ...more];
  // Chromium's sandbox cannot start as root (CI runs as root); elsewhere it stays on.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return args;
}

// `args`: more of Chromium's switches.
export async function launchChromium(args = []) {
  return chromium.launch({executablePath: chromiumPath(), args: launchArguments(args)});
}

// A browser with a profile on disk, as a player's is: what Chromium refuses to a passing
// private profile (installing a page) it judges here. Closing the context ends the browser.
export async function launchWithProfile(folder, options = {}) {
  return chromium.launchPersistentContext(
      folder, {...options, executablePath: chromiumPath(), args: launchArguments()});
}
