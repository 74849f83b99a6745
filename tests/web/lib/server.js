// The maker's server with the web build. The test command (tools/web/test.sh) serves one and
// says where in FRYER_WEB_URL; a suite that needs a server of its own starts fryer-server
// (FRYER_SERVER) on the site folder (FRYER_WEB_SITE), on a free loopback port.
import {spawn} from 'node:child_process';
import {chmodSync, cpSync, existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

export const repository = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');

export function required(variable, fallback) {
  const value = process.env[variable] || fallback;
  if (!existsSync(value)) throw new Error(`${value} not found: build it or set ${variable}`);
  return value;
}

// `site`: another site folder than the build's; `port`: a fixed one (the same origin again);
// `args`: more of fryer-server's options.
export async function startServer({site, port, args = []} = {}) {
  const program =
      required('FRYER_SERVER', path.join(repository, 'build/default/server/fryer-server'));
  const served = site || required('FRYER_WEB_SITE', path.join(repository, 'build/web/site'));
  const child = spawn(
      program, ['--host', '127.0.0.1', '--port', String(port || 0), '--web', served, ...args],
      {stdio: ['ignore', 'pipe', 'inherit']});
  const url = await new Promise((resolve, reject) => {
    let seen = '';
    child.stdout.on('data', (chunk) => {
      seen += chunk;
      const found = seen.match(/the game is at (http:\/\/\S+?)\/?\s/);
      if (found) resolve(found[1]);
    });
    child.on('exit', (code) => reject(new Error(`fryer-server ended (${code}): ${seen}`)));
  });
  const ended = new Promise((resolve) => child.on('exit', resolve));
  return {
    url,
    port: Number(new URL(url).port),
    stop: () => {
      child.kill('SIGTERM');
      return ended;
    },
  };
}

// The shared server when the test command runs one, else a server of this suite's own.
export async function gameServer() {
  if (process.env.FRYER_WEB_URL) return {url: process.env.FRYER_WEB_URL, stop: () => {}};
  return startServer();
}

function freePort() {
  return new Promise((resolve, reject) => {
    const probe = net.createServer();
    probe.once('error', reject);
    probe.listen(0, '127.0.0.1', () => {
      const {port} = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

// The deployment itself: nginx with deploy/nginx.conf in a prefix folder of its own, with the
// server's content and the built site, on a free loopback port.
export async function startNginx() {
  const site = required('FRYER_WEB_SITE', path.join(repository, 'build/web/site'));
  const prefix = mkdtempSync(path.join(os.tmpdir(), 'fryer-nginx-'));
  // nginx's workers may run as another user; they must reach the files.
  chmodSync(prefix, 0o755);
  for (const folder of ['logs', 'run', 'tmp']) mkdirSync(path.join(prefix, folder));
  cpSync(path.join(repository, 'server/content'), path.join(prefix, 'content'), {recursive: true});
  cpSync(site, path.join(prefix, 'web'), {recursive: true});
  const port = await freePort();
  const config = readFileSync(path.join(repository, 'deploy/nginx.conf'), 'utf8')
                     .replace(/listen\s+[^;]+;/, `listen 127.0.0.1:${port};`);
  writeFileSync(path.join(prefix, 'nginx.conf'), config);
  const child = spawn(
      'nginx',
      [
        '-p', prefix + '/', '-c', path.join(prefix, 'nginx.conf'), '-e',
        path.join(prefix, 'logs/startup.log'), '-g', 'daemon off;'
      ],
      {stdio: 'inherit'});
  const url = `http://127.0.0.1:${port}`;
  for (let tries = 0;; ++tries) {
    try {
      if ((await fetch(url + '/gettime')).ok) break;
    } catch {
      if (tries > 100) throw new Error('nginx did not answer');
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
  }
  return {
    url,
    // Every request nginx answered, with its status and the body bytes it sent.
    answered: () =>
        readFileSync(path.join(prefix, 'logs/access.log'), 'utf8')
            .split('\n')
            .map((line) => line.match(/"(\w+) (\S+) [^"]*" (\d+) (\d+)/))
            .filter(Boolean)
            .map((m) => ({method: m[1], path: m[2], status: Number(m[3]), bytes: Number(m[4])})),
    stop: () => {
      child.kill('SIGQUIT');
      rmSync(prefix, {recursive: true, force: true});
    },
  };
}
