import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { launchChromium } from './browser.mjs';
import { serveFolder } from './static-server.mjs';

let folder;
let server;
let browser;

before(async () => {
  const zip = process.env.ZORVANE_SITE_ZIP;
  assert.ok(zip && existsSync(zip), 'ZORVANE_SITE_ZIP names the built zip');
  folder = mkdtempSync(path.join(os.tmpdir(), 'zorvane-site-'));
  const unpacked = spawnSync('python3', ['-m', 'zipfile', '-e', zip, folder], { encoding: 'utf8' });
  assert.equal(unpacked.status, 0, unpacked.stderr);
  server = await serveFolder(folder);
  browser = await launchChromium();
});

after(async () => {
  await browser?.close();
  server?.close();
  if (folder) {
    rmSync(folder, { recursive: true, force: true });
  }
});

// The files of an unpacked folder, as paths from it.
function filesUnder(root, folder = root) {
  return readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
    const file = path.join(folder, entry.name);
    return entry.isDirectory() ? filesUnder(root, file) : [path.relative(root, file)];
  });
}

test('the service worker keeps every file of the zip but itself, and only those, in a cache named for this build', () => {
  const worker = readFileSync(path.join(folder, 'service-worker.js'), 'utf8');
  assert.doesNotMatch(worker, /@SITE_(VERSION|FILES)@/);
  const listed = JSON.parse(worker.match(/^const siteFiles = \['\.\/', \.\.\.(\[.*\])\];$/m)[1]);
  assert.ok(listed.includes('odds.html') && listed.includes('zorvane.wasm'), listed.join(' '));
  const zipped = filesUnder(folder).filter((file) => file !== 'service-worker.js');
  assert.deepEqual([...listed].sort(), zipped.sort());
});

test('unpacked on a plain static server, both pages work', async () => {
  const context = await browser.newContext({ serviceWorkers: 'block' });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(server.address);
  await page.waitForSelector('html[data-ready]');
  await page.click('#buy-once-button');
  assert.equal(await page.locator('#spent-label .visually-hidden').textContent(), '共花100元');

  await page.goto(`${server.address}odds.html?n=7088&m=100&runs=200`);
  await page.waitForFunction(() => document.getElementById('status').textContent === '完成 400 次自动买（两种各 200 次）', null, {
    timeout: 120000,
  });
  assert.notEqual(await page.locator('#verdict').textContent(), '');
  assert.deepEqual(errors, []);
  await context.close();
});
