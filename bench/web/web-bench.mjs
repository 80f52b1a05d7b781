// The browser edition's figures, each against its bound, as ratios measured in one run on one
// machine: the WebAssembly odds engine against the native one on one core, the bytes a first
// visit loads, the time from navigation to a page that answers, how long the simulator page holds
// in a long automatic run (on a computer's screen and a phone's) against its own module's run, and
// that run against the native core, and the page's answer to a paste of 16 MiB against the native
// core's reading of the same text. It also measures the browser machine of
// the odds: the tick of Date.now() in chromium and the page's time a batch and a purchase.
//
//   ZORVANE_ODDS_COMMAND=build/bench-native/odds_cli/zorvane-odds \
//   ZORVANE_PAGE_REFERENCE=build/test/web/tests/page_state_reference \
//   ZORVANE_SITE_DIR=build/web/site node bench/web/web-bench.mjs [engine] [size] [load] [holds] [paste]
import { spawnSync } from 'node:child_process';
import { readdirSync, readFileSync, statSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { performance } from 'node:perf_hooks';
import { gzipSync } from 'node:zlib';

import { launchChromium } from '../../web/tests/browser.mjs';
import { loadOddsModule, siteDir } from '../../web/tests/load-module.mjs';
import { serveFolder } from '../../web/tests/static-server.mjs';

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const line = (name, value, bound) => console.log(`${name.padEnd(58)} ${value}${bound ? `   (bound ${bound})` : ''}`);

function timedNative(command, args, options = {}) {
  const started = performance.now();
  const run = spawnSync(command, args, { encoding: 'utf8', maxBuffer: 1 << 28, ...options });
  if (run.status !== 0) {
    throw new Error(`${command} ${args.join(' ')}: ${run.stderr}`);
  }
  return { ms: performance.now() - started, out: run.stdout };
}

async function engineRatios() {
  const odds = await loadOddsModule(siteDir);
  for (const args of [['7088', '100', '--runs', '20000'], ['7088', '1', '--runs', '4000']]) {
    const ratios = [];
    for (let round = 0; round < 3; ++round) {
      const native = timedNative(process.env.ZORVANE_ODDS_COMMAND, [...args, '--threads', '1', '--format', 'json']);
      const started = performance.now();
      const page = odds.oddsCommand([...args, '--format', 'json']);
      const wasmMs = performance.now() - started;
      if (page.out !== native.out) {
        throw new Error(`the figures differ for ${args.join(' ')}`);
      }
      ratios.push(wasmMs / native.ms);
    }
    line(`odds engine, WebAssembly / native, one core, ${args[0]}/${args[1]}`, `${median(ratios).toFixed(2)}×`, '1.5×');
  }
}

function siteFiles(folder) {
  return readdirSync(folder).flatMap((name) => {
    const file = path.join(folder, name);
    return statSync(file).isDirectory() ? siteFiles(file) : [file];
  });
}

// The service worker keeps the whole site at the first visit, so a first visit loads every file
// but the zip's own; gzip is what a plain static host compresses with.
function loadSize() {
  const files = siteFiles(siteDir);
  const compressed = files.reduce((sum, file) => sum + gzipSync(readFileSync(file), { level: 6 }).length, 0);
  line('a first visit, every file of the site, gzip', `${(compressed / 1000).toFixed(0)} kB`, '500 kB');
}

async function firstAnswers(browser, address) {
  for (const [page, ready] of [['index.html', '#buy-once-button'], ['odds.html', '#start-stop']]) {
    const times = [];
    for (let load = 0; load < 7; ++load) {
      const context = await browser.newContext({ serviceWorkers: 'block' });
      const tab = await context.newPage();
      const started = performance.now();
      await tab.goto(address + page);
      await tab.waitForSelector('html[data-ready]');
      await tab.click(ready, { trial: true });
      times.push(performance.now() - started);
      await context.close();
    }
    line(`from navigation to a page that answers, ${page}, median of 7`, `${median(times).toFixed(0)} ms`, '1000 ms');
  }
}

const autoRuns = 5;

// The page's hold in automatic runs: the handler, from the click until it returns, and then the
// frame that draws what it showed, from the frame's first callback until the page takes its next
// task. The wait for the frame between the two is not counted, since the page answers input then.
// And the batches they took (from 共花…元).
async function pageHold(browser, address, n, m, screen = {}) {
  const context = await browser.newContext({ ...screen, serviceWorkers: 'block' });
  const tab = await context.newPage();
  await tab.goto(address);
  await tab.waitForSelector('html[data-ready]');
  await tab.fill('#total-person-times-box', n);
  await tab.fill('#person-times-per-batch-box', m);
  let ms = 0;
  let batches = 0;
  for (let run = 0; run < autoRuns; ++run) {
    ms += await tab.evaluate(
      () =>
        new Promise((resolve) => {
          let handler = 0;
          // Asked for before the click, so that it comes first in the frame, before the callbacks
          // that the handler asked for.
          requestAnimationFrame(() => {
            const frameStarted = performance.now();
            setTimeout(() => resolve(handler + performance.now() - frameStarted));
          });
          const started = performance.now();
          document.getElementById('auto-buy-button').click();
          handler = performance.now() - started;
        }),
    );
    batches += Number((await tab.locator('#spent-label .visually-hidden').textContent()).replace(/\D/g, '')) / Number(m);
    await tab.click('#info-box-ok');
    await tab.waitForFunction(() => !document.getElementById('info-box').open);
  }
  await context.close();
  return { ms, batches };
}

// The same module's automatic runs in chromium over a view that shows nothing, with the draws
// reading Date.now() as the page's do: the core's own time, and the real time between the
// clock's readings that the browser machine stands for.
async function coreInChromium(browser, address, n, m) {
  const context = await browser.newContext({ serviceWorkers: 'block' });
  const tab = await context.newPage();
  await tab.goto(address);
  const result = await tab.evaluate(
    async ({ n, m, runs }) => {
      const { default: create } = await import('./zorvane.mjs');
      const module = await create();
      const view = {
        spent: '',
        totalPersonTimesText: () => n,
        personTimesPerBatchText: () => m,
        showTitle() {},
        showSpentText(text) { this.spent = text; },
        appendLog() {},
        clearLog() {},
        showMessageBox() {},
        showBusy() {},
        showNormal() {},
      };
      const window = new module.PageMainWindowWiring(view);
      window.created();
      window.clicked('autoBuyButton');
      let ms = 0;
      let batches = 0;
      for (let run = 0; run < runs; ++run) {
        const started = performance.now();
        window.clicked('autoBuyButton');
        ms += performance.now() - started;
        batches += Number(view.spent.replace(/\D/g, '')) / Number(m);
      }
      return { ms, batches };
    },
    { n, m, runs: autoRuns },
  );
  await context.close();
  return result;
}

// The native core's automatic runs on the system's clock, each timed from its click to its
// return inside the process.
function nativeCore(n, m) {
  const session = [{ timed: true, steps: Array.from({ length: autoRuns }, () => ({ n, m, click: 'autoBuyButton' })) }];
  const { out } = timedNative(process.env.ZORVANE_PAGE_REFERENCE, [], { input: JSON.stringify(session) });
  const states = JSON.parse(out)[0];
  return {
    ms: states.reduce((sum, state) => sum + state.ms, 0),
    batches: states.reduce((sum, state) => sum + Number(state.spent.replace(/\D/g, '')) / Number(m), 0),
  };
}

async function dateNowTick(browser, address) {
  const context = await browser.newContext();
  const tab = await context.newPage();
  await tab.goto(address);
  const steps = await tab.evaluate(() => {
    const seen = new Map();
    let last = Date.now();
    const end = performance.now() + 300;
    while (performance.now() < end) {
      const now = Date.now();
      if (now !== last) {
        seen.set(now - last, (seen.get(now - last) ?? 0) + 1);
        last = now;
      }
    }
    return [...seen].sort((a, b) => b[1] - a[1]);
  });
  await context.close();
  return steps[0][0];
}

async function holdsAndMachine(browser, address) {
  const perBatch = ({ ms, batches }) => ms / batches;
  const rounds = async (measure) => {
    const values = [];
    for (let round = 0; round < 3; ++round) {
      values.push(perBatch(await measure(round)));
    }
    return median(values);
  };
  const native = await rounds(() => nativeCore('2147483647', '1'));
  const hold = await rounds(() => pageHold(browser, address, '2147483647', '1'));
  const phoneHold = await rounds(() =>
    pageHold(browser, address, '2147483647', '1', { viewport: { width: 360, height: 800 }, hasTouch: true, isMobile: true }),
  );
  const core = await rounds(() => coreInChromium(browser, address, '2147483647', '1'));
  const coreMany = await rounds(() => coreInChromium(browser, address, '2147483647', '1000'));
  line('automatic runs of 2147483647/1, the page held / its module\'s run', `${(hold / core).toFixed(1)}×`, '3×');
  line('  on a 360 × 800 phone, the page held / its module\'s run', `${(phoneHold / core).toFixed(1)}×`, '3×');
  line('  the module\'s run in chromium / native core', `${(core / native).toFixed(2)}×`, '2×');
  line('  a batch: native core, module in chromium, page held', `${(native * 1000).toFixed(2)} µs, ${(core * 1000).toFixed(2)} µs, ${(hold * 1000).toFixed(1)} µs`);
  const purchaseNs = ((coreMany - core) / 999) * 1e6;
  line('browser machine: the tick of Date.now() in chromium', `${await dateNowTick(browser, address)} ms`);
  line('browser machine: a purchase in chromium', `${purchaseNs.toFixed(1)} ns`);
  line('browser machine: the rest of a batch in chromium', `${(core * 1000 - purchaseNs / 1000).toFixed(2)} µs`);
}

const pasteSize = 16 * 1024 * 1024;

// Texts of 16 MiB (UTF-16 units) that a number box may be given, each starting with the number
// it reads as: mixed scripts (Chinese, Latin, Cyrillic, Greek, Arabic and its digits, emoji, the
// replacement character that a lone surrogate becomes on the clipboard) and digits alone.
const pasteTexts = {
  'mixed scripts': (() => {
    const unit = '中文abc١٢٣😀123 Ωж مرحبا\ufffdx';
    return `7088${unit.repeat(Math.ceil(pasteSize / unit.length))}`.slice(0, pasteSize);
  })(),
  digits: `${'0'.repeat(pasteSize - 4)}7088`,
};

// The native core's 购买一次 on a box of that text, timed inside its process: the box's text read
// and folded, the number found, and one batch.
function nativeRead(text) {
  const session = [{ timed: true, steps: [{ n: text, m: '100', click: 'buyOnceButton' }] }];
  const { out } = timedNative(process.env.ZORVANE_PAGE_REFERENCE, [], { input: JSON.stringify(session) });
  return JSON.parse(out)[0][0].ms;
}

// The page's answer to the text pasted into the box with Ctrl+V and to the text typed in one go
// (as an input method or a program types it), each from the key until the page takes its next
// task after the frame; and its hold for 购买一次 on the box, as pageHold times it.
async function pageOnPaste(browser, address, text) {
  const context = await browser.newContext({ serviceWorkers: 'block' });
  await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: address });
  const tab = await context.newPage();
  await tab.goto(address);
  await tab.waitForSelector('html[data-ready]');
  const answered = () => tab.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve))));
  const cdp = await context.newCDPSession(tab);
  await tab.evaluate((pasted) => navigator.clipboard.writeText(pasted), text);
  await tab.focus('#total-person-times-box');
  await tab.keyboard.press('Control+A');
  let started = performance.now();
  await tab.keyboard.press('Control+V');
  await answered();
  const paste = performance.now() - started;
  const buy = await tab.evaluate(
    () =>
      new Promise((resolve) => {
        let handler = 0;
        requestAnimationFrame(() => {
          const frameStarted = performance.now();
          setTimeout(() => resolve(handler + performance.now() - frameStarted));
        });
        const clickStarted = performance.now();
        document.getElementById('buy-once-button').click();
        handler = performance.now() - clickStarted;
      }),
  );
  if (await tab.isVisible('#info-box[open]')) {
    await tab.click('#info-box-ok');
  }
  await tab.focus('#person-times-per-batch-box');
  await tab.keyboard.press('Control+A');
  started = performance.now();
  await cdp.send('Input.insertText', { text });
  await answered();
  const typed = performance.now() - started;
  await context.close();
  return { paste, buy, typed };
}

async function pasteRatios(browser, address) {
  for (const [kind, text] of Object.entries(pasteTexts)) {
    const native = [];
    const page = [];
    for (let round = 0; round < 3; ++round) {
      native.push(nativeRead(text));
      page.push(await pageOnPaste(browser, address, text));
    }
    const nativeMs = median(native);
    const ratio = (name) => `${(median(page.map((times) => times[name])) / nativeMs).toFixed(1)}×`;
    line(`16 MiB of ${kind}: the native core reads it in`, `${nativeMs.toFixed(0)} ms`);
    line('  pasted into a number box, answered / native read', ratio('paste'));
    line('  typed in one go, answered / native read', ratio('typed'));
    line('  购买一次 on the box, the page held / native read', ratio('buy'), '3×');
  }
}

// Names given on the command line pick the groups to measure; none measures them all.
const picked = process.argv.slice(2);
const wanted = (group) => picked.length === 0 || picked.includes(group);
console.log(`${os.cpus()[0].model}, ${os.cpus().length} cores; node ${process.version}`);
if (wanted('engine')) {
  await engineRatios();
}
if (wanted('size')) {
  loadSize();
}
const server = await serveFolder(siteDir);
const browser = await launchChromium();
try {
  console.log(`chromium ${browser.version()}`);
  if (wanted('load')) {
    await firstAnswers(browser, server.address);
  }
  if (wanted('holds')) {
    await holdsAndMachine(browser, server.address);
  }
  if (wanted('paste')) {
    await pasteRatios(browser, server.address);
  }
} finally {
  await browser.close();
  server.close();
}
