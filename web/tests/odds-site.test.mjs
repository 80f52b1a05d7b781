import assert from 'node:assert/strict';
import { test } from 'node:test';

import { withSiteInBrowser } from './site-in-browser.mjs';
import { downloaded, finished, nativeOdds, openOdds as openOddsPage, text } from './odds-page-driver.mjs';
import { accessibilityScanner, serviceWorkerInControl } from './page-checks.mjs';

let server;
let browser;
withSiteInBrowser((served, launched) => {
  server = served;
  browser = launched;
});

const openOdds = (address, options) => openOddsPage(browser, server, address, options);

test('a run from the address gives the command line verdict, figures and CSV, and the chart as a picture', async () => {
  const args = ['7088', '1', '--runs', '500', '--start', '99', '--pause', '0.1-10'];
  const { page, context, errors } = await openOdds('?n=7088&m=1&runs=500&start=99&pause=0.1-10');
  await finished(page);
  const native = JSON.parse(nativeOdds([...args, '--format', 'json']).out);
  assert.equal(await text(page, '#verdict'), native.verdict.join('\n'));
  assert.equal(await text(page, '#status'), '完成 3400 次自动买（两种各 500 次，其他电脑上 2400 次）');
  assert.deepEqual(
    await page.evaluate(() => ['totalPersonTimes', 'personTimesPerBatch', 'runs', 'start', 'pause'].map((id) => document.getElementById(id).value)),
    ['7088', '1', '500', '99', '0.1-10'],
  );
  assert.equal(await page.locator('#figures tbody tr').count() > 5, true);
  assert.equal(await page.locator('#machine-grid').isVisible(), true);

  const csv = await downloaded(page, '#save-figures');
  assert.equal(csv.name, 'zorvane-odds.csv');
  const nativeCsv = nativeOdds([...args, '--format', 'csv']).out;
  assert.equal(csv.bytes.toString('utf8'), `\ufeff${nativeCsv}`);

  const picture = await downloaded(page, '#save-chart');
  assert.equal(picture.name, 'zorvane-odds.png');
  assert.deepEqual([...picture.bytes.subarray(0, 8)], [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
  assert.ok(picture.bytes.readUInt32BE(20) > 600, 'the picture holds the charts one above the other');
  assert.deepEqual(errors, []);
  await context.close();
});

// Both kinds of run beside the fair draw: a line each, and a chance each under the pointer. The
// first runs of 7088/1 cost well below the runs after a win, so their chances part in the middle.
test('the charts give both kinds of run beside the fair draw, and read each under the pointer', async () => {
  const { page, context } = await openOdds('?n=7088&m=1&runs=500');
  await finished(page);
  const legend = (chart) => page.locator(`${chart} .u-legend .u-series .u-label`).allTextContents();
  assert.deepEqual(await legend('#win-chance'), ['中奖后再自动买', '第一次自动买', '公平抽签']);
  assert.deepEqual(await legend('#histogram'), ['中奖后再自动买', '公平抽签']);
  assert.match(await text(page, '#histogram figcaption'), /（中奖后再自动买）$/);
  const gridLegend = await legend('#machine-grid');
  assert.equal(gridLegend.filter((label) => label.endsWith('，第一次自动买')).length, gridLegend.filter((label) => label.endsWith('，中奖后再自动买')).length);
  assert.ok(gridLegend.length >= 3, gridLegend.join(' '));

  // A sixth of the way across, where few runs of either kind have won yet.
  const across = Math.round((await page.locator('#win-chance .u-over').boundingBox()).width / 6);
  await page.locator('#win-chance .u-over').hover({ position: { x: across, y: 100 } });
  const readout = (await text(page, '#win-chance .readout')).match(
    /^花 .+ 元以内中奖的机会：中奖后再自动买 ([\d.]+)%，第一次自动买 ([\d.]+)%，公平抽签 ([\d.]+)%$/,
  );
  assert.ok(readout, await text(page, '#win-chance .readout'));
  const [afterAWin, firstRun, fair] = readout.slice(1).map(Number);
  assert.ok(Math.abs(afterAWin - firstRun) > 4, readout[0]);
  // Each line passes where its chance is read: a pixel of its colour near that height, within a
  // dash's length either side of the pointer. The colours are the palette the module set.
  const drawn = await page.evaluate((x) => {
    const palette = ['--after-a-win-colour', '--first-run-colour', '--fair-draw-colour'].map((name) => {
      const hex = getComputedStyle(document.documentElement).getPropertyValue(name).trim();
      return [1, 3, 5].map((start) => parseInt(hex.slice(start, start + 2), 16));
    });
    const over = document.querySelector('#win-chance .u-over').getBoundingClientRect();
    const canvas = document.querySelector('#win-chance canvas');
    const box = canvas.getBoundingClientRect();
    const scale = canvas.width / box.width;
    const left = Math.round((over.left - box.left + x - 6) * scale);
    const top = Math.round((over.top - box.top) * scale);
    const width = Math.round(12 * scale);
    const height = Math.round(over.height * scale);
    const pixels = canvas.getContext('2d').getImageData(left, top, width, height).data;
    const rowsOf = ([r, g, b]) => {
      const rows = new Set();
      for (let i = 0; i < pixels.length; i += 4) {
        if (Math.abs(pixels[i] - r) + Math.abs(pixels[i + 1] - g) + Math.abs(pixels[i + 2] - b) < 60) {
          rows.add(Math.floor(i / 4 / width) / scale);
        }
      }
      return [...rows];
    };
    return { height: over.height, rows: palette.map(rowsOf) };
  }, across);
  [afterAWin, firstRun, fair].forEach((chance, i) => {
    const expected = (1 - chance / 100) * drawn.height;
    assert.ok(drawn.rows[i].some((row) => Math.abs(row - expected) <= 4), `line ${i} near ${expected}: ${drawn.rows[i]}`);
  });

  await page.locator('#machine-grid .plot').hover({ position: { x: 100, y: 100 } });
  assert.match(await text(page, '#machine-grid .readout'), /^时钟每 [\d.]+ 毫秒一跳：中奖后再自动买 [\d.]+(（[\d.]+–[\d.]+）)?，第一次自动买 [\d.]+/);
  await context.close();
});

// 2147483647 / 1 costs about 0.0000127 of a fair draw on every machine of the grid, which two
// decimals wrote as 0.00: each chart reads its figures as the command line's table writes them.
test('the grid and the histogram read under the pointer as the command line writes them', async () => {
  const { page, context } = await openOdds('?n=2147483647&m=1&runs=100');
  await finished(page);
  const table = nativeOdds(['2147483647', '1', '--runs', '100']).out;

  const grid = page.locator('#machine-grid .u-over');
  const gridBox = await grid.boundingBox();
  const readouts = new Set();
  // Near each of the four batch times across the logarithmic axis.
  for (const across of [0.02, 0.35, 0.65, 0.98]) {
    await grid.hover({ position: { x: gridBox.width * across, y: gridBox.height / 2 } });
    readouts.add(await text(page, '#machine-grid .readout'));
  }
  for (const readout of readouts) {
    const ratios = [...readout.matchAll(/(?:中奖后再自动买|第一次自动买) ([^，；]+)/g)].map(([, ratio]) => ratio);
    assert.equal(ratios.length, 6, readout);
    for (const ratio of ratios) {
      assert.match(ratio, /^0\.00000?[1-9]\d\d（/, readout);
      assert.ok(table.includes(`  ${ratio}`), `${ratio} is not a cell of the command line's grid`);
    }
  }
  assert.equal(readouts.size, 4, [...readouts].join('\n'));

  // The first bar: its runs and, in brackets, a fair draw's, as on the table's first bar.
  const bars = page.locator('#histogram .u-over');
  const barsBox = await bars.boundingBox();
  await bars.hover({ position: { x: barsBox.width / 24, y: barsBox.height / 2 } });
  const bar = (await text(page, '#histogram .readout')).match(/^1：中奖后再自动买 (\d+)，公平抽签 ([\d.]+)$/);
  assert.ok(bar, await text(page, '#histogram .readout'));
  const firstBar = table.split('\n').find((line) => /^ *1-\d+ \|/.test(line));
  assert.ok(firstBar.endsWith(` ${bar[1]} (${bar[2]})`), `${bar[0]} against ${firstBar}`);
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
  assert.match(await text(page, '#verdict'), /部分结果：已停止，只完成中奖后再自动买 \d+ \/ 100000 次、第一次自动买 \d+ \/ 100000 次/);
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
    ['?n=7088&m=1&pause=5-1', ['7088', '1', '--pause', '5-1']],
    ['?n=7088&m=1&pause=abc', ['7088', '1', '--pause', 'abc']],
    ['?n=7088&m=1&pause=3601', ['7088', '1', '--pause', '3601']],
  ]) {
    const opened = await openOdds(address);
    await opened.page.waitForSelector('#message-box[open]');
    const reason = nativeOdds(args).err.split('\n')[0].replace(/^zorvane-odds：/, '');
    assert.equal(await text(opened.page, '#message-box-text'), reason, address);
    assert.deepEqual(
      await opened.page.evaluate(() => ['totalPersonTimes', 'personTimesPerBatch', 'runs', 'pause'].map((id) => document.getElementById(id).value)),
      ['7088', '100', '1000', '1-5'],
    );
    assert.equal(await text(opened.page, '#start-stop'), '开始');
    await opened.context.close();
  }
});

test('a pause the box cannot take is named, and the box and the figures on show stay', async () => {
  const { page, context } = await openOdds('?n=7088&m=100&runs=200');
  await finished(page);
  const shown = await page.evaluate(() => [
    document.getElementById('verdict').textContent,
    document.getElementById('figures').tBodies[0].textContent,
    document.getElementById('win-chance').hidden,
  ]);
  for (const typed of ['5-1', '一秒', '-2']) {
    await page.fill('#pause', typed);
    await page.click('#start-stop');
    const reason = nativeOdds(['7088', '100', `--pause=${typed}`]).err.split('\n')[0].replace(/^zorvane-odds：/, '');
    assert.equal(await text(page, '#status'), `无法开始：${reason}`, typed);
    assert.equal(await page.inputValue('#pause'), typed);
    assert.equal(await text(page, '#start-stop'), '开始');
    assert.deepEqual(
      await page.evaluate(() => [
        document.getElementById('verdict').textContent,
        document.getElementById('figures').tBodies[0].textContent,
        document.getElementById('win-chance').hidden,
      ]),
      shown,
      typed,
    );
  }
  await context.close();
});

// The page reads its address as zorvane-odds reads its arguments, so the help comes first there too.
test('help in the address shows the usage line, whatever else the address holds', async () => {
  const usage = nativeOdds(['--help']).out.split('\n')[0];
  for (const address of ['?help=', '?n=0&m=1&help=', '?n=abc&help=']) {
    const opened = await openOdds(address);
    await opened.page.waitForSelector('#message-box[open]');
    assert.equal(await text(opened.page, '#message-box-text'), usage, address);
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
  assert.equal(await text(page, '#status'), '完成 600 次自动买（两种各 300 次）');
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
  assert.equal(await text(page, '#status'), '完成 400 次自动买（两种各 200 次）');
  await context.close();
});
