// Keeps the site for offline use through its service worker, and says so when a new version of
// the site has replaced the one the page came from: the page runs on as it is, and the line's
// button loads the new one (as does the next visit).
export function keepSiteUpToDate(line) {
  if (!('serviceWorker' in navigator)) {
    return;
  }
  // A first visit's worker takes the page over too, but the page is already the site's newest.
  const cameFromWorker = navigator.serviceWorker.controller !== null;
  navigator.serviceWorker.addEventListener('controllerchange', () => {
    if (cameFromWorker) {
      line.hidden = false;
    }
  });
  line.querySelector('button').addEventListener('click', () => window.location.reload());
  navigator.serviceWorker.register('service-worker.js').catch(() => {});
}
