import assert from 'node:assert/strict';
import { test } from 'node:test';

import { withSiteInBrowser } from './site-in-browser.mjs';
import { finished, text } from './odds-page-driver.mjs';

let server;
let browser;
withSiteInBrowser((served, launched) => {
  server = served;
  browser = launched;
});

// What the page holds: its WebAssembly memories (their size only grows, so at the end it is the
// peak) and its JavaScript once collected, with the typed arrays and the document, as DevTools
// reads them.
async function memoryReader(context, page) {
  const cdp = await context.newCDPSession(page);
  return async () => {
    await cdp.send('HeapProfiler.collectGarbage');
    const { usedSize, embedderHeapUsedSize, backingStorageSize } = await cdp.send('Runtime.getHeapUsage');
    const wasm = await page.evaluate(() => globalThis.wasmMemories.reduce((sum, memory) => sum + memory.buffer.byteLength, 0));
    // The typed arrays' bytes lie outside the heap's objects, as do the document's nodes.
    return { wasm, js: usedSize + embedderHeapUsedSize + backingStorageSize };
  };
}

// Each run the page makes is kept at four bytes, and what it holds besides stays within three bytes a
// run, a collector that lags on a busy machine included: runs kept a second time anywhere, as
// JavaScript numbers or in messages, would show.
const bytesPerRunMade = 7;

test('a long run from an address asks first, holds at most 7 bytes a run it makes and gives the memory back', async () => {
  const runs = 1_000_000;
  // Both kinds of run, on the request's machine and, an eighth of them each, on the grid's twelve.
  const runsMade = 2 * runs + 2 * 12 * (runs / 8);
  const context = await browser.newContext({ serviceWorkers: 'block', viewport: { width: 360, height: 800 }, hasTouch: true, isMobile: true });
  // Every module's memory as it is made, before the page's scripts run.
  await context.addInitScript(() => {
    const memories = (globalThis.wasmMemories = []);
    const keep = (result) => {
      for (const value of Object.values((result.instance ?? result).exports)) {
        if (value instanceof WebAssembly.Memory) {
          memories.push(value);
        }
      }
      return result;
    };
    const { instantiate, instantiateStreaming } = WebAssembly;
    WebAssembly.instantiate = (...args) => instantiate(...args).then(keep);
    WebAssembly.instantiateStreaming = (...args) => instantiateStreaming(...args).then(keep);
  });
  const page = await context.newPage();
  await page.goto(`${server.address}odds.html?n=7088&m=1&runs=${runs}`);
  await page.waitForSelector('html[data-ready]');

  await page.waitForSelector('#confirm-start', { state: 'visible', timeout: 5000 });
  assert.equal(await text(page, '#confirm-start'), `开始计算 ${runs} 次`);
  assert.deepEqual(await page.evaluate(() => ['totalPersonTimes', 'personTimesPerBatch', 'runs'].map((id) => document.getElementById(id).value)), ['7088', '1', String(runs)]);
  assert.equal(await text(page, '#start-stop'), '开始');
  assert.equal(page.workers().length, 0);

  const memory = await memoryReader(context, page);
  const start = await memory();
  await page.tap('#confirm-start');
  assert.equal(await text(page, '#start-stop'), '停止');
  let heldJs = 0;
  while ((await text(page, '#start-stop')) === '停止') {
    heldJs = Math.max(heldJs, (await memory()).js - start.js);
    await page.waitForTimeout(500);
  }
  await finished(page);
  assert.match(await text(page, '#status'), /^完成 \d+ 次自动买/);
  const end = await memory();
  const held = end.wasm - start.wasm + heldJs;
  assert.ok(held <= bytesPerRunMade * runsMade, `held ${held} bytes during ${runsMade} runs (${end.wasm - start.wasm} in WebAssembly, ${heldJs} in JavaScript)`);
  // The figures stay (under 2 bytes a run made here, each kind's curve has a point for each cost
  // seen); the runs the page gathered on the way go.
  assert.ok(end.js - start.js <= 2 * runsMade, `still ${end.js - start.js} bytes of JavaScript after the run`);
  for (let wait = 0; page.workers().length > 0 && wait < 50; ++wait) {
    await page.waitForTimeout(100);
  }
  assert.equal(page.workers().length, 0);
  await context.close();
});
