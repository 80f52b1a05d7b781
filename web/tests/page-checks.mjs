import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';

const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

// Loads axe-core into the page and gives a scan that lists its serious and critical findings,
// with the size of touch targets checked too (a rule axe leaves off by default); `options` go to
// axe.run beside that.
export async function accessibilityScanner(page, options = {}) {
  await page.addScriptTag({ content: axeSource });
  const run = { ...options, rules: { 'target-size': { enabled: true }, ...options.rules } };
  return () =>
    page.evaluate(async (options) => {
      const result = await window.axe.run(document, options);
      return result.violations
        .filter((violation) => ['serious', 'critical'].includes(violation.impact))
        .map((violation) => `${violation.id}: ${violation.nodes.map((node) => node.target.join(' ')).join(', ')}`);
    }, run);
}

// Waits until the page's service worker controls it, so its files are kept.
export function serviceWorkerInControl(page) {
  return page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve, { once: true }));
    }
  });
}
