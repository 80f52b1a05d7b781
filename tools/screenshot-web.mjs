// Takes the README's pictures of the pages, on a computer and on phone screens: the simulator
// after three batches (on a 360 × 800 phone at three device pixels a CSS pixel, and on a 320 × 568
// one), and the odds of 7088/1 after a run from the address (on a 375 × 667 phone).
// Usage: node tools/screenshot-web.mjs <folder>, as tools/screenshot-web.sh runs it
import path from 'node:path';

import { launchChromium } from '../web/tests/browser.mjs';
import { siteDir } from '../web/tests/load-module.mjs';
import { serveFolder } from '../web/tests/static-server.mjs';

const folder = path.resolve(process.argv[2] ?? 'docs');
const server = await serveFolder(siteDir);
const browser = await launchChromium();
const phone = { hasTouch: true, isMobile: true };
for (const [name, screen] of [
  ['screenshot-web.png', { viewport: { width: 800, height: 360 } }],
  ['screenshot-web-phone.png', { viewport: { width: 360, height: 800 }, deviceScaleFactor: 3, ...phone }],
  ['screenshot-web-phone-320.png', { viewport: { width: 320, height: 568 }, ...phone }],
]) {
  const page = await browser.newPage({ ...screen, serviceWorkers: 'block' });
  await page.goto(server.address);
  await page.waitForSelector('html[data-ready]');
  for (let batch = 0; batch < 3; ++batch) {
    await page.click('#buy-once-button');
    if (await page.isVisible('#info-box[open]')) {
      await page.click('#info-box-ok');
    }
  }
  await page.screenshot({ path: path.join(folder, name) });
  await page.close();
}
for (const [name, viewport] of [
  ['screenshot-web-odds.png', { width: 1100, height: 1300 }],
  ['screenshot-web-odds-phone.png', { width: 375, height: 667 }],
]) {
  const page = await browser.newPage({ viewport, serviceWorkers: 'block' });
  await page.goto(`${server.address}odds.html?n=7088&m=1&runs=10000`);
  await page.waitForFunction(
    () => document.getElementById('start-stop').textContent === '开始' && document.getElementById('verdict').textContent !== '',
    null,
    { timeout: 300000 },
  );
  if (viewport.width < 600) {
    await page.locator('#verdict-heading').scrollIntoViewIfNeeded();
  }
  await page.screenshot({ path: path.join(folder, name) });
  await page.close();
}
await browser.close();
server.close();
