// Keeps every file of the site, so that it loads without a network. The build names the cache
// after the site's content, so a new site replaces the old one at its next visit.
const cacheName = 'zorvane-@SITE_VERSION@';
const siteFiles = [
  './',
  'index.html',
  'site.css',
  'style.css',
  'page.js',
  'page-view.js',
  'log-box.js',
  'painted-label.js',
  'readable-colour.js',
  'zorvane.mjs',
  'zorvane.wasm',
  'odds.html',
  'odds.css',
  'odds-page.js',
  'odds-charts.js',
  'odds-workers.js',
  'odds-worker.js',
  'share-button.js',
  'long-run-question.js',
  'zorvane-odds.mjs',
  'zorvane-odds.wasm',
  'vendor/uPlot.iife.min.js',
  'vendor/uPlot.min.css',
  'vendor/codemirror.js',
  'manifest.webmanifest',
  'icons/zorvane.svg',
  'icons/zorvane-48.png',
  'icons/zorvane-192.png',
  'icons/zorvane-512.png',
];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(siteFiles)).then(() => self.skipWaiting()));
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
