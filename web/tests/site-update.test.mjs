import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { launchChromium } from './browser.mjs';
import { siteDir } from './load-module.mjs';
import { serviceWorkerInControl } from './page-checks.mjs';
import { serveFolder } from './static-server.mjs';

let folder;
let server;
let browser;

before(async () => {
  folder = mkdtempSync(path.join(os.tmpdir(), 'zorvane-deployed-'));
  cpSync(siteDir, folder, { recursive: true });
  server = await serveFolder(folder, { cacheSeconds: 86400 });
  browser = await launchChromium();
});

after(async () => {
  await browser?.close();
  server?.close();
  if (folder) {
    rmSync(folder, { recursive: true, force: true });
  }
});

// What the build changes in a new site: a page, and the cache's name after the site's content.
function deployChangedSite() {
  const edit = (file, change) => writeFileSync(path.join(folder, file), change(readFileSync(path.join(folder, file), 'utf8')));
  edit('index.html', (text) => text.replace('<html lang="zh-CN">', '<html lang="zh-CN" data-deployed="new">'));
  edit('service-worker.js', (text) => text.replace(/const cacheName = 'zorvane-[^']*';/, "const cacheName = 'zorvane-new';"));
}

const deployed = (page) => page.evaluate(() => document.documentElement.dataset.deployed ?? 'old');

test('a site deployed over one whose files the browser may keep for a day is shown by the second visit, and the first says so', async () => {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(server.address);
  await page.waitForSelector('html[data-ready]');
  await serviceWorkerInControl(page);
  await page.reload();
  await page.waitForSelector('html[data-ready]');
  assert.equal(await page.isVisible('#site-update'), false, 'a first visit has nothing newer to announce');

  deployChangedSite();
  await page.goto(server.address);
  await page.waitForSelector('html[data-ready]');
  assert.equal(await deployed(page), 'old');
  await page.waitForSelector('#site-update:not([hidden])', { timeout: 30000 });
  assert.equal(await page.locator('#site-update').innerText(), '有新版本。载入新版本');
  // The page goes on answering as it was until the new one is loaded (M = 0 buys nothing, so the
  // batch cannot win and put up its box).
  await page.fill('#person-times-per-batch-box', '0');
  await page.click('#buy-once-button');
  assert.equal(await page.locator('#spent-label .visually-hidden').textContent(), '共花0元');

  await page.click('#site-update button');
  await page.waitForSelector('html[data-deployed="new"][data-ready]');
  assert.equal(await page.isVisible('#site-update'), false);
  // A new tab, and the site offline, show the new site too.
  const other = await context.newPage();
  await context.setOffline(true);
  await other.goto(server.address);
  await other.waitForSelector('html[data-ready]');
  assert.equal(await deployed(other), 'new');
  await context.close();
});
