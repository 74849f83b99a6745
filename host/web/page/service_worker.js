// Keeps the files of one build of the page, so that a returning player starts at once on any
// network and, with none, still reaches the game's own screens. One cache per build, named by
// the build's hash; a new build waits until every tab of the old one is gone, and then its
// cache is the only one left: a page never meets another build's files.
const kBuild = '@BUILD@';
const kFiles = BUILD_FILES;
const kPage = '/';
const kCachePrefix = 'fryer-build-';
const kCache = kCachePrefix + kBuild;
// The page of this build names its script; a page answered by a newer deployment does not.
const kScript = '@SCRIPT@';

async function precache() {
  const cache = await caches.open(kCache);
  // The hashed files may come from the browser's HTTP cache (they never change); the page
  // is asked for again.
  const page = await fetch(kPage, {cache: 'no-cache'});
  if (!page.ok || !(await page.clone().text()).includes(kScript)) {
    throw new Error('the server holds another build now');
  }
  // One file at a time: the page's own fetches of the first visit keep the other connections.
  for (const file of kFiles.filter((name) => name !== kPage)) await cache.add(file);
  await cache.put(kPage, page);
}

async function dropOtherBuilds() {
  const names = await caches.keys();
  await Promise.all(names.filter((name) => name.startsWith(kCachePrefix) && name !== kCache)
                        .map((name) => caches.delete(name)));
}

self.addEventListener('install', (event) => event.waitUntil(precache()));

self.addEventListener('activate', (event) => {
  event.waitUntil(dropOtherBuilds().then(() => self.clients.claim()));
});

async function fromBuild(request, path) {
  const cache = await caches.open(kCache);
  const kept = await cache.match(path);
  return kept || fetch(request);
}

// Only the build's own files are answered here; the time, the pages and the ticker always go
// to the network, so that the game sees the network as it is.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  if (url.origin !== self.location.origin) return;
  const path = request.mode === 'navigate' && url.pathname === kPage ? kPage : url.pathname;
  if (path === kPage && request.mode !== 'navigate') return;
  if (!kFiles.includes(path)) return;
  event.respondWith(fromBuild(request, path));
});
