import { after, before } from 'node:test';

import { launchChromium } from './browser.mjs';
import { siteDir } from './load-module.mjs';
import { serveFolder } from './static-server.mjs';

// Serves the built site and launches the browser before a suite's tests, and ends both after
// them; `use` is handed the server and the browser.
export function withSiteInBrowser(use) {
  let server;
  let browser;
  before(async () => {
    server = await serveFolder(siteDir);
    browser = await launchChromium();
    use(server, browser);
  });
  after(async () => {
    await browser?.close();
    server?.close();
  });
}
