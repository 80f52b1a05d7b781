import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { launchChromium } from './browser.mjs';
import { siteDir } from './load-module.mjs';
import { downloaded, finished, nativeOdds, openOdds as openOddsPage, text } from './odds-page-driver.mjs';
import { accessibilityScanner, serviceWorkerInControl } from './page-checks.mjs';
import { serveFolder } from './static-server.mjs';

let server;
let browser;

before(async () => {
  server = await serveFolder(siteDir);
  browser = await launchChromium();
});

after(async () => {
  await browser?.close();
  server?.close();
});

const openOdds = (address, options) => openOddsPage(browser, server, address, options);

test('a run from the address gives the command line verdict, figures and CSV, and the chart as a picture', async () => {
  const { page, context, errors } = await openOdds('?n=7088&m=1&runs=500&start=99');
  await finished(page);
  const native = JSON.parse(nativeOdds(['7088', '1', '--runs', '500', '--start', '99', '--format', 'json']).out);
  assert.equal(await text(page, '#verdict'), native.verdict.join('\n'));
  assert.equal(await text(page, '#status'), '完成 1700 次自动买（其中其他电脑上 1200 次）');
  assert.deepEqual(
    await page.evaluate(() => ['totalPersonTimes', 'personTimesPerBatch', 'runs', 'start'].map((id) => document.getElementById(id).value)),
    ['7088', '1', '500', '99'],
  );
  assert.equal(await page.locator('#figures tbody tr').count() > 5, true);
  assert.equal(await page.locator('#machine-grid').isVisible(), true);

  const csv = await downloaded(page, '#save-figures');
  assert.equal(csv.name, 'zorvane-odds.csv');
  const nativeCsv = nativeOdds(['7088', '1', '--runs', '500', '--start', '99', '--format', 'csv']).out;
  assert.equal(csv.bytes.toString('utf8'), `\ufeff${nativeCsv}`);

  const picture = await downloaded(page, '#save-chart');
  assert.equal(picture.name, 'zorvane-odds.png');
  assert.deepEqual([...picture.bytes.subarray(0, 8)], [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
  assert.ok(picture.bytes.readUInt32BE(20) > 600, 'the picture holds the charts one above the other');

  await page.locator('#win-chance .plot').hover({ position: { x: 160, y: 100 } });
  assert.match(await text(page, '#win-chance .readout'), /^花 .+ 元以内中奖的机会：Zorvane 抽签 [\d.]+%，公平抽签 [\d.]+%$/);
  assert.deepEqual(errors, []);
  await context.close();
});

test('停止 ends a long run at once and shows what it gathered as a partial result', async () => {
  const { page, context } = await openOdds();
  await page.fill('#totalPersonTimes', '1000000');
  await page.fill('#personTimesPerBatch', '1');
  await page.fill('#runs', '100000');
  await page.click('#start-stop');
  assert.equal(await text(page, '#start-stop'), '停止');
  await page.waitForFunction(() => document.getElementById('progress').value > 0, null, { timeout: 60000 });
  assert.ok(page.workers().length > 0);
  await page.click('#start-stop');
  await finished(page, 10000);
  // The workers end with the run rather than going on with groups nobody will read.
  for (let wait = 0; page.workers().length > 0 && wait < 50; ++wait) {
    await page.waitForTimeout(100);
  }
  assert.equal(page.workers().length, 0);
  assert.match(await text(page, '#verdict'), /部分结果：已停止，只完成 \d+ \/ 100000 次自动买/);
  assert.equal(await page.locator('#save-figures').isEnabled(), true);
  await context.close();
});

test('input that cannot run is named, in the boxes and in the address, and nothing is lost', async () => {
  const { page, context } = await openOdds();
  await page.fill('#totalPersonTimes', 'abc');
  await page.click('#start-stop');
  assert.match(await text(page, '#status'), /^无法开始：/);
  assert.equal(await page.inputValue('#totalPersonTimes'), 'abc');
  assert.equal(await text(page, '#start-stop'), '开始');
  await context.close();

  for (const [address, args] of [
    ['?n=7088&m=1&runs=1e3', ['7088', '1', '--runs', '1e3']],
    ['?n=7088&m=1&machine=mac', ['7088', '1', '--machine', 'mac']],
    ['?n=7088', ['7088']],
    ['?n=0&m=1', ['0', '1']],
    ['?n=7088&m=1&runs=20000000', ['7088', '1', '--runs', '20000000']],
  ]) {
    const opened = await openOdds(address);
    await opened.page.waitForSelector('#message-box[open]');
    const reason = nativeOdds(args).err.split('\n')[0].replace(/^zorvane-odds：/, '');
    assert.equal(await text(opened.page, '#message-box-text'), reason, address);
    assert.deepEqual(
      await opened.page.evaluate(() => ['totalPersonTimes', 'runs'].map((id) => document.getElementById(id).value)),
      ['7088', '1000'],
    );
    assert.equal(await text(opened.page, '#start-stop'), '开始');
    await opened.context.close();
  }
});

test('workers that fail stop the run with a reason, and the page goes on', async () => {
  const { page, context } = await openOdds();
  // The page has its module; the workers' own loads of it fail.
  await context.route('**/zorvane-odds.wasm', (route) => route.abort());
  await page.fill('#runs', '300');
  await page.click('#start-stop');
  await page.waitForSelector('#message-box[open]', { timeout: 30000 });
  assert.match(await text(page, '#message-box-text'), /^计算中断：/);
  assert.equal(await text(page, '#start-stop'), '开始');
  assert.equal(page.workers().length, 0);
  await page.click('#message-box button');
  await context.unroute('**/zorvane-odds.wasm');
  await page.click('#start-stop');
  await finished(page);
  assert.equal(await text(page, '#status'), '完成 300 次自动买');
  await context.close();
});

test('on a 375 × 667 screen the odds page, with its figures, needs no sideways scrolling', async () => {
  const { page, context } = await openOdds('?n=7088&m=1&runs=300', { viewport: { width: 375, height: 667 } });
  await finished(page);
  const layout = await page.evaluate(() => ({
    scrollWidth: document.documentElement.scrollWidth,
    clientWidth: document.documentElement.clientWidth,
    reach: [...document.querySelectorAll('input, button, canvas')].map((element) => element.getBoundingClientRect().right),
  }));
  assert.ok(layout.scrollWidth <= layout.clientWidth, JSON.stringify(layout));
  assert.ok(layout.reach.every((right) => right <= 375), JSON.stringify(layout.reach));
  await context.close();
});

// target-size (off in axe by default) asks for 24 × 24 px or room around each target.
const withTargetSize = { rules: { 'target-size': { enabled: true } } };

test('at 320 px the histogram\'s labels under the bars stay apart', async () => {
  const context = await browser.newContext({ serviceWorkers: 'block', viewport: { width: 1280, height: 900 } });
  // Every text drawn on a canvas, where it went and how wide it was.
  await context.addInitScript(() => {
    window.drawnTexts = [];
    const { fillText } = CanvasRenderingContext2D.prototype;
    CanvasRenderingContext2D.prototype.fillText = function (text, x, y, ...rest) {
      const { width } = this.measureText(text);
      const [left] = [this.getTransform().transformPoint({ x, y })].map((point) => point.x);
      const shift = { center: width / 2, right: width, end: width }[this.textAlign] ?? 0;
      window.drawnTexts.push({ canvas: this.canvas, text: String(text), left: left - shift, right: left - shift + width, y: this.getTransform().transformPoint({ x, y }).y });
      return fillText.call(this, text, x, y, ...rest);
    };
  });
  const page = await context.newPage();
  await page.goto(`${server.address}odds.html?n=7088&m=1&runs=300`);
  await finished(page);
  await page.evaluate(() => {
    window.drawnTexts = [];
  });
  await page.setViewportSize({ width: 320, height: 800 });
  await page.waitForFunction(() => window.drawnTexts.some((drawn) => drawn.canvas.closest('#histogram')));
  const labels = await page.evaluate(() => {
    const drawn = window.drawnTexts.filter((entry) => entry.canvas.closest('#histogram'));
    // The labels under the bars are the row with the most texts.
    const rows = Map.groupBy(drawn, (entry) => Math.round(entry.y));
    return [...rows.values()].sort((a, b) => b.length - a.length)[0].sort((a, b) => a.left - b.left).map(({ text, left, right }) => ({ text, left, right }));
  });
  assert.ok(labels.length >= 3, JSON.stringify(labels));
  for (let i = 1; i < labels.length; ++i) {
    assert.ok(labels[i].left - labels[i - 1].right >= 4, JSON.stringify(labels));
  }
  await context.close();
});

test('an accessibility scan of the odds page finds no serious or critical fault, before and after a run', async () => {
  const { page, context } = await openOdds();
  const scan = await accessibilityScanner(page, withTargetSize);
  assert.deepEqual(await scan(), []);
  // A screen reader names each column by its header, the first too.
  const headers = await page.locator('#figures thead th').allTextContents();
  assert.ok(headers.length === 4 && headers.every((header) => header.trim() !== ''), JSON.stringify(headers));
  await page.fill('#runs', '300');
  await page.fill('#personTimesPerBatch', '1');
  await page.click('#start-stop');
  await finished(page);
  assert.deepEqual(await scan(), []);
  await context.close();
});

test('on a phone, the odds page with its figures and the question of a long run passes the scan', async () => {
  const phone = { viewport: { width: 360, height: 800 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };
  const { page, context } = await openOdds('?n=7088&m=1&runs=300', phone);
  await finished(page);
  const scan = await accessibilityScanner(page, withTargetSize);
  assert.deepEqual(await scan(), []);
  await page.goto(`${server.address}odds.html?n=7088&m=1&runs=200000`);
  await page.waitForSelector('#ask:not([hidden])');
  const askScan = await accessibilityScanner(page, withTargetSize);
  assert.deepEqual(await askScan(), []);
  await context.close();
});

test('once visited, the odds page reloads and runs without a network', async () => {
  const { page, context } = await openOdds('', { serviceWorkers: 'allow' });
  await serviceWorkerInControl(page);
  await context.setOffline(true);
  await page.goto(`${server.address}odds.html?n=7088&m=100&runs=200`);
  await page.waitForSelector('html[data-ready]');
  await finished(page);
  assert.equal(await text(page, '#status'), '完成 200 次自动买');
  await context.close();
});
