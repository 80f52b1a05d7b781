// Keeps every file of the site, so that it loads without a network. The build names the cache
// after the site's content and writes the list of the site's files, so a new site replaces the
// old one at its next visit.
const cacheName = 'zorvane-@SITE_VERSION@';
const siteFiles = ['./', ...@SITE_FILES@];

// Every file is fetched past the browser's HTTP cache: a host may have let it keep the old site's
// files for a day, and the new cache would then hold them under the new site's name.
self.addEventListener('install', (event) => {
  event.waitUntil(
    caches
      .open(cacheName)
      .then((cache) => cache.addAll(siteFiles.map((file) => new Request(file, { cache: 'reload' }))))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) => Promise.all(names.filter((name) => name !== cacheName).map((name) => caches.delete(name))))
      .then(() => self.clients.claim()),
  );
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') {
    return;
  }
  event.respondWith(
    caches.open(cacheName).then((cache) =>
      cache.match(event.request, { ignoreSearch: true }).then((cached) => cached || fetch(event.request)),
    ),
  );
});
