// The odds page's memory over a long run: the resident memory of the page's renderer process
// (the page and its workers), from Linux's /proc, before the run, at its peak, and once the run
// has ended and the page has collected its garbage, over the runs requested.
//
//   ZORVANE_SITE_DIR=build/web/site node bench/web/odds-memory-bench.mjs [runs] [m]
import { readFileSync } from 'node:fs';
import os from 'node:os';

import { launchChromium } from '../../web/tests/browser.mjs';
import { siteDir } from '../../web/tests/load-module.mjs';
import { serveFolder } from '../../web/tests/static-server.mjs';

const runs = Number(process.argv[2] ?? 1e7);
const m = process.argv[3] ?? '1';
const megabytes = (bytes) => `${(bytes / 2 ** 20).toFixed(0)} MiB`;

const residentBytes = (pids) =>
  pids.reduce((sum, pid) => {
    try {
      return sum + Number(readFileSync(`/proc/${pid}/statm`, 'utf8').split(' ')[1]) * 4096;
    } catch {
      return sum;
    }
  }, 0);

async function rendererPids(browser) {
  const session = await browser.newBrowserCDPSession();
  const { processInfo } = await session.send('SystemInfo.getProcessInfo');
  await session.detach();
  return processInfo.filter((process) => process.type === 'renderer').map((process) => process.id);
}

console.log(`${os.cpus()[0].model}, ${os.cpus().length} cores; node ${process.version}`);
const server = await serveFolder(siteDir);
const browser = await launchChromium();
try {
  console.log(`chromium ${browser.version()}`);
  const context = await browser.newContext({ serviceWorkers: 'block' });
  const page = await context.newPage();
  await page.goto(`${server.address}odds.html`);
  await page.waitForSelector('html[data-ready]');
  let pids = await rendererPids(browser);
  const cdp = await context.newCDPSession(page);
  const collect = () => cdp.send('HeapProfiler.collectGarbage');
  await collect();
  const before = residentBytes(pids);
  let peak = before;
  const sampler = setInterval(() => {
    peak = Math.max(peak, residentBytes(pids));
  }, 20);
  const started = performance.now();
  await page.goto(`${server.address}odds.html?n=7088&m=${m}&runs=${runs}`);
  await page.waitForSelector('html[data-ready]');
  // Only the page's renderer: the new document may have a process of its own.
  pids = await rendererPids(browser);
  console.log(`renderer processes: ${pids.length}`);
  // A long run from an address asks first.
  const ask = page.locator('#confirm-start');
  if (await ask.isVisible()) {
    await ask.click();
  }
  await page.waitForFunction(
    () => document.getElementById('start-stop').textContent === '开始' && document.getElementById('verdict').textContent !== '',
    null,
    { timeout: 3_600_000, polling: 500 },
  );
  const seconds = (performance.now() - started) / 1000;
  await page.waitForTimeout(1000);
  await collect();
  await page.waitForTimeout(1000);
  clearInterval(sampler);
  const after = residentBytes(pids);
  peak = Math.max(peak, after);
  const status = await page.locator('#status').textContent();
  console.log(`odds.html?n=7088&m=${m}&runs=${runs}: ${status}, ${seconds.toFixed(0)} s`);
  console.log(`renderer resident before the run      ${megabytes(before)}`);
  console.log(`renderer resident at the peak         ${megabytes(peak)}   (${((peak - before) / runs).toFixed(1)} bytes a run over the start)`);
  console.log(`renderer resident after, collected     ${megabytes(after)}   (${((after - before) / runs).toFixed(1)} bytes a run over the start)`);
  await context.close();
} finally {
  await browser.close();
  server.close();
}
