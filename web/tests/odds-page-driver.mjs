import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';

// What the odds suites share: the native zorvane-odds, the page opened in a fresh context, the end
// of a run, and a download.
export function nativeOdds(args) {
  const run = spawnSync(process.env.ZORVANE_ODDS_COMMAND, args, { encoding: 'utf8', maxBuffer: 1 << 26 });
  return { status: run.status, out: run.stdout, err: run.stderr };
}

export async function openOdds(browser, server, address = '', { viewport = { width: 1280, height: 900 }, serviceWorkers = 'block', ...options } = {}) {
  const context = await browser.newContext({ viewport, serviceWorkers, acceptDownloads: true, ...options });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(`${server.address}odds.html${address}`);
  await page.waitForSelector('html[data-ready]');
  return { page, context, errors };
}

export const finished = (page, timeout = 120000) =>
  page.waitForFunction(
    () => document.getElementById('start-stop').textContent === '开始' && document.getElementById('verdict').textContent !== '',
    null,
    { timeout },
  );

export const text = (page, selector) => page.locator(selector).textContent();

export async function downloaded(page, button) {
  const [download] = await Promise.all([page.waitForEvent('download'), page.click(button)]);
  return { name: download.suggestedFilename(), bytes: readFileSync(await download.path()) };
}
