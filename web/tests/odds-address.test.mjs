import assert from 'node:assert/strict';
import { test } from 'node:test';

import { withSiteInBrowser } from './site-in-browser.mjs';
import { finished, nativeOdds, openOdds as openOddsPage, text } from './odds-page-driver.mjs';

let server;
let browser;
withSiteInBrowser((served, launched) => {
  server = served;
  browser = launched;
});

const openOdds = (address, options) => openOddsPage(browser, server, address, options);
const boxes = (page) =>
  page.evaluate(() => [...document.querySelectorAll('#fields input')].map((box) => box.value));
const addressOf = (page) => page.evaluate(() => location.search + location.hash);

test('a run puts its request in the address, a reload runs it again, and the boxes as typed survive a reload', async () => {
  const { page, context, errors } = await openOdds();
  await page.fill('#totalPersonTimes', ' 5000 ');
  await page.fill('#personTimesPerBatch', '７');
  await page.fill('#runs', '300');
  await page.fill('#budget', '4000');
  await page.click('#start-stop');
  await finished(page);
  const request = '?n=5000&m=7&runs=300&start=0&budget=4000&clock-tick=15.625&purchase-time=20&batch-time=50&pause=1-5';
  assert.equal(await addressOf(page), request);
  const verdict = await text(page, '#verdict');
  const native = JSON.parse(nativeOdds(['5000', '7', '--runs', '300', '--budget', '4000', '--format', 'json']).out);
  assert.equal(verdict, native.verdict.join('\n'));

  await page.reload();
  await page.waitForSelector('html[data-ready]');
  await finished(page);
  assert.equal(await text(page, '#verdict'), verdict);

  // Typed boxes, even one that cannot run, come back as they were, and nothing starts.
  await page.fill('#runs', '12a');
  await page.fill('#start', '77');
  await page.reload();
  await page.waitForSelector('html[data-ready]');
  assert.deepEqual(await boxes(page), ['5000', '7', '12a', '77', '4000', '15.625', '20', '50', '1-5']);
  assert.equal(await text(page, '#status'), '');
  assert.equal(await text(page, '#start-stop'), '开始');
  assert.equal(page.workers().length, 0);
  await page.click('#start-stop');
  assert.equal(await text(page, '#status'), nativeOdds(['5000', '7', '--runs', '12a']).err.split('\n')[0].replace(/^zorvane-odds：/, '无法开始：'));
  assert.deepEqual(errors, []);
  await context.close();
});

test('分享 shares the link of the answer: through the system share sheet, or copied, saying so', async () => {
  const { page, context } = await openOdds('?n=7088&m=100&runs=200');
  await finished(page);
  await page.fill('#start', '5');
  const link = `${server.address}odds.html?n=7088&m=100&runs=200&start=0&clock-tick=15.625&purchase-time=20&batch-time=50&pause=1-5`;
  // Linux chromium has no share sheet: the link is copied.
  assert.equal(await page.evaluate(() => 'share' in navigator), false);
  await context.grantPermissions(['clipboard-read', 'clipboard-write']);
  await page.click('#share');
  await page.waitForFunction(() => document.getElementById('share-note').textContent !== '');
  assert.equal(await text(page, '#share-note'), `已复制链接：${link}`);
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), link);
  await context.close();

  const phone = await browser.newContext({ viewport: { width: 360, height: 800 }, hasTouch: true, isMobile: true, serviceWorkers: 'block' });
  // A phone's browser: the share sheet takes the link, and the page has nothing to add.
  await phone.addInitScript(() => {
    window.shared = [];
    navigator.share = async (data) => {
      window.shared.push(data);
    };
  });
  const tab = await phone.newPage();
  await tab.goto(`${server.address}odds.html?n=7088&m=100&runs=200`);
  await finished(tab);
  await tab.tap('#share');
  await tab.waitForFunction(() => window.shared.length > 0);
  assert.deepEqual(await tab.evaluate(() => window.shared), [{ title: 'Zorvane 中奖概率', url: link }]);
  assert.equal(await text(tab, '#share-note'), '');
  await phone.close();
});

test('threads in the address set the workers, up to the processors, or are refused with the reason', async () => {
  const { page, context } = await openOdds('?n=1000000&m=1&runs=100000&threads=1');
  await page.waitForFunction(() => document.getElementById('progress').value > 0, null, { timeout: 60000 });
  assert.equal(page.workers().length, 1);
  assert.match(await addressOf(page), /&threads=1$/);
  await page.click('#start-stop');
  await finished(page, 10000);
  await context.close();

  const processors = await (async () => {
    const opened = await openOdds();
    const count = await opened.page.evaluate(() => navigator.hardwareConcurrency);
    await opened.context.close();
    return count;
  })();
  for (const [threads, reason] of [
    [String(processors + 1), `线程数应为 1 到 ${processors} 之间的整数（这台设备的处理器数），而不是“${processors + 1}”`],
    ['0', nativeOdds(['7088', '1', '--threads', '0']).err.split('\n')[0].replace(/^zorvane-odds：/, '')],
  ]) {
    const opened = await openOdds(`?n=7088&m=1&runs=300&threads=${threads}`);
    await opened.page.waitForSelector('#message-box[open]');
    assert.equal(await text(opened.page, '#message-box-text'), reason);
    assert.equal(await text(opened.page, '#start-stop'), '开始');
    assert.equal(opened.page.workers().length, 0);
    // The address keeps what it asked for.
    assert.equal(await addressOf(opened.page), `?n=7088&m=1&runs=300&threads=${threads}`);
    await opened.context.close();
  }
});

test('the progress and the last line count the same runs, the grid\'s included', async () => {
  // One worker, which any device has, so the run is long enough for the progress to be read.
  const { page, context } = await openOdds('?n=7088&m=1&runs=40000&threads=1');
  const progressTotals = new Set();
  while ((await text(page, '#start-stop')) === '停止') {
    const total = (await text(page, '#status')).match(/已完成 \d+ \/ (\d+) 次自动买/)?.[1];
    if (total) {
      progressTotals.add(Number(total));
    }
    await page.waitForTimeout(50);
  }
  await finished(page);
  const native = JSON.parse(nativeOdds(['7088', '1', '--runs', '40000', '--format', 'json']).out);
  const gridRuns = native.machines.reduce((sum, machine) => sum + machine.runs_finished + machine.first_run_runs_finished, 0);
  assert.equal(await text(page, '#status'), `完成 ${80000 + gridRuns} 次自动买（两种各 40000 次，其他电脑上 ${gridRuns} 次）`);
  assert.deepEqual([...progressTotals], [80000 + gridRuns]);
  await context.close();
});

test('a stop before any run has finished says that nothing can be said, once', async () => {
  const { page, context } = await openOdds();
  // The page has its module; the workers' loads of it wait, so no group can end before 停止.
  const held = [];
  await context.route('**/zorvane-odds.wasm', (route) => held.push(route));
  await page.fill('#personTimesPerBatch', '1');
  await page.click('#start-stop');
  assert.equal(await text(page, '#start-stop'), '停止');
  await page.click('#start-stop');
  await finished(page, 10000);
  await Promise.all(held.map((route) => route.abort().catch(() => {})));
  const said = '部分结果：已停止，还没有完成一次自动买。';
  assert.equal(await text(page, '#status'), said);
  const verdict = await text(page, '#verdict');
  assert.equal(verdict.split(said).length, 2, verdict);
  assert.doesNotMatch(verdict, /偏低|还没有完成一次自动买。[\s\S]*还没有完成/);
  await context.close();
});

test('a long run from an address waits for 开始计算, and a box edited meanwhile withdraws the question', async () => {
  const { page, context } = await openOdds('?n=7088&m=100&runs=100001', { viewport: { width: 360, height: 800 }, hasTouch: true, isMobile: true });
  await page.waitForSelector('#ask:not([hidden])');
  assert.equal(await text(page, '#confirm-start'), '开始计算 100001 次');
  await page.waitForTimeout(500);
  assert.equal(await text(page, '#status'), '');
  assert.equal(page.workers().length, 0);
  await page.tap('#runs');
  await page.keyboard.press('End');
  await page.keyboard.press('Backspace');
  assert.equal(await page.locator('#ask').isHidden(), true);
  assert.equal(await addressOf(page), '?n=7088&m=100&runs=100001#n=7088&m=100&runs=10000&start=0&clock-tick=15.625&purchase-time=20&batch-time=50&pause=1-5');
  await context.close();

  // At 100,000 runs an address starts at once.
  const opened = await openOdds('?n=7088&m=100&runs=100000');
  assert.equal(await text(opened.page, '#start-stop'), '停止');
  assert.equal(await opened.page.locator('#ask').isHidden(), true);
  await opened.context.close();
});
