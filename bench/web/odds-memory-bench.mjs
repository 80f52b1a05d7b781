// The odds page's memory over long runs of 7088 / M from an address: the resident memory of the
// browser's renderer processes (the page and its workers), from Linux's /proc, before a run, at
// its peak, and once it has ended and the page has collected its garbage; then what each run
// added between the two lengths, which leaves out the workers' own heaps and the module, the same
// for any length.
//
//   ZORVANE_SITE_DIR=build/web/site node bench/web/odds-memory-bench.mjs [M] [runs …]
import { readFileSync } from 'node:fs';
import os from 'node:os';

import { launchChromium } from '../../web/tests/browser.mjs';
import { siteDir } from '../../web/tests/load-module.mjs';
import { serveFolder } from '../../web/tests/static-server.mjs';

const m = process.argv[2] ?? '1';
const lengths = process.argv.length > 3 ? process.argv.slice(3).map(Number) : [1e6, 1e7];
const mebibytes = (bytes) => `${(bytes / 2 ** 20).toFixed(0)} MiB`;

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

async function measure(browser, address, runs) {
  const context = await browser.newContext({ serviceWorkers: 'block' });
  const page = await context.newPage();
  await page.goto(`${address}odds.html?n=7088&m=${m}&runs=${runs}`);
  await page.waitForSelector('html[data-ready]');
  const pids = await rendererPids(browser);
  const cdp = await context.newCDPSession(page);
  const collect = () => cdp.send('HeapProfiler.collectGarbage');
  await collect();
  const before = residentBytes(pids);
  let peak = before;
  const sampler = setInterval(() => {
    peak = Math.max(peak, residentBytes(pids));
  }, 20);
  const started = performance.now();
  // More than 100,000 runs from an address ask first.
  if (await page.locator('#confirm-start').isVisible()) {
    await page.click('#confirm-start');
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
  console.log(`odds.html?n=7088&m=${m}&runs=${runs}: ${await page.locator('#status').textContent()}, ${seconds.toFixed(0)} s`);
  console.log(`  renderers resident before the run ${mebibytes(before)}, at the peak ${mebibytes(peak)}, after it ${mebibytes(after)}`);
  console.log(`  over the start: at the peak ${mebibytes(peak - before)}, after it ${mebibytes(after - before)}`);
  await context.close();
  return { runs, peak: peak - before, after: after - before };
}

console.log(`${os.cpus()[0].model}, ${os.cpus().length} cores; node ${process.version}`);
const server = await serveFolder(siteDir);
const browser = await launchChromium();
try {
  console.log(`chromium ${browser.version()}, ${await (async () => {
    const context = await browser.newContext();
    const page = await context.newPage();
    const count = await page.evaluate(() => navigator.hardwareConcurrency);
    await context.close();
    return count;
  })()} workers`);
  const measured = [];
  for (const runs of lengths) {
    measured.push(await measure(browser, server.address, runs));
  }
  const [shortest, longest] = [measured[0], measured.at(-1)];
  if (longest.runs > shortest.runs) {
    const perRun = (key) => ((longest[key] - shortest[key]) / (longest.runs - shortest.runs)).toFixed(1);
    console.log(`each run from ${shortest.runs} to ${longest.runs}: at the peak ${perRun('peak')} bytes, after the run ${perRun('after')} bytes   (bound 16 at the peak)`);
  }
} finally {
  await browser.close();
  server.close();
}
