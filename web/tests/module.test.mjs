import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { test } from 'node:test';

import { loadPageModule, siteDir } from './load-module.mjs';

const buyOnce = 'buyOnceButton';
const autoBuy = 'autoBuyButton';
const about = 'aboutButton';
const step = (n, m, click) => ({ n, m, click });

// Sessions of clicks, each on a scripted clock that advances by one every readsPerTick reads.
const sessions = [
  { start: 1000, readsPerTick: 3, steps: [step('7088', '100', buyOnce), step('7088', '100', buyOnce), step('7088', '100', autoBuy)] },
  { start: 0, readsPerTick: 1, steps: [step('7088', '1', autoBuy), step('7088', '1', buyOnce), step('20', '7', autoBuy)] },
  { start: 4294967290, readsPerTick: 1, steps: [step('2', '1', autoBuy), step('5', '9', buyOnce), step('5', '9', autoBuy)] },
  { start: 123456, readsPerTick: 50000, steps: [step('32768', '1', autoBuy), step('1000000', '100', autoBuy)] },
  { start: 77, readsPerTick: 7, steps: [step('2147483647', '1', autoBuy)] },
  { start: 5, readsPerTick: 2, steps: [step('0', '100', autoBuy), step('7088', '-3', autoBuy), step('7088', '0', buyOnce), step('abc', '', buyOnce)] },
  { start: 9, readsPerTick: 4, steps: [step('７０８８', '１００', autoBuy), step(' 1e3', '+20x', buyOnce), step('7088.9', '１0', autoBuy)] },
  { start: 31, readsPerTick: 1, steps: [step('7088', '100', about), step('1e-400', '1', autoBuy), step('-2147483649', '2147483648', buyOnce)] },
];

function nativeStates() {
  const reference = process.env.ZORVANE_PAGE_REFERENCE;
  assert.ok(reference, 'ZORVANE_PAGE_REFERENCE names the native page_state_reference');
  const run = spawnSync(reference, { input: JSON.stringify(sessions), maxBuffer: 1 << 28, encoding: 'utf8' });
  assert.equal(run.status, 0, run.stderr);
  return JSON.parse(run.stdout);
}

function pageStates(module, { start, readsPerTick, steps }) {
  const template = module.windowTemplate();
  const initialText = (role) => template.controls.find((control) => control.role === role).text;
  let reads = 0;
  const page = {
    n: '', m: '', title: '', spent: initialText('spentLabel'), log: initialText('log'), boxes: [],
    totalPersonTimesText() { return this.n; },
    personTimesPerBatchText() { return this.m; },
    showTitle(title) { this.title = title; },
    showSpentText(spent) { this.spent = spent; },
    appendLog(lines) { this.log += lines; },
    clearLog() { this.log = ''; },
    showMessageBox(text) { this.boxes.push(text); },
    showBusy() {},
    showNormal() {},
    now() { return (start + Math.floor(reads++ / readsPerTick)) % 2 ** 32; },
  };
  const mainWindow = new module.PageMainWindowWiring(page);
  mainWindow.created();
  const states = steps.map(({ n, m, click }) => {
    Object.assign(page, { n, m, boxes: [] });
    assert.ok(mainWindow.clicked(click));
    return { title: page.title, spent: page.spent, log: page.log, boxes: page.boxes };
  });
  mainWindow.delete();
  return states;
}

test('the module shows what the native window shows, click by click', async () => {
  const module = await loadPageModule(siteDir);
  const expected = nativeStates();
  sessions.forEach((session, index) => {
    assert.deepEqual(pageStates(module, session), expected[index], `session ${index}`);
  });
});

test('the module takes the window keys and typed characters as the window model does', async () => {
  const module = await loadPageModule(siteDir);
  const keyCases = [
    // key, control, shift, alt, focus claims Enter, focus is a push button, action
    ['Tab', false, false, false, false, false, 'focusNext'],
    ['Tab', false, true, false, true, false, 'focusPrevious'],
    ['Tab', true, false, false, false, false, 'swallow'],
    ['Enter', false, false, false, false, true, 'swallow'],
    ['Enter', false, false, false, true, false, 'passOn'],
    ['Escape', false, false, false, false, false, 'close'],
    ['ArrowDown', false, false, false, false, true, 'swallow'],
    ['ArrowDown', false, false, false, true, false, 'passOn'],
    ['a', false, false, false, false, false, 'passOn'],
  ];
  for (const [key, control, shift, alt, claimsEnter, isPushButton, action] of keyCases) {
    assert.equal(module.windowKeyAction({ key, control, shift, alt }, { claimsEnter, isPushButton }), action, key);
  }
  const typed = [...'0189-a.e+ １\u0008'].filter((character) => module.keepsTypedCharacter(character.codePointAt(0)));
  assert.deepEqual(typed, [...'0189-\u0008']);
});
