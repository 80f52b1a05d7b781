import assert from 'node:assert/strict';
import { test } from 'node:test';

import { withSiteInBrowser } from './site-in-browser.mjs';
import { accessibilityScanner, serviceWorkerInControl } from './page-checks.mjs';

const aboutText =
  '本软件可模拟一元购中奖概率，本软件算法：先创建商品所需要总人次的号码，然后模拟购买N人次，' +
  '最后随机出一个中奖号码，然后验证买到的号码是否中奖，如果不中奖则不提示，中奖则提示。' +
  '大家可以算算一次一元的买；要买多少次能中；100元的买要几次中；坑不坑试试就知道，' +
  '土豪请随意，软件仅供娱乐。——Zorvane';
const refusedText = '自动买需要商品所需总人次数和一次买几人次都至少为1，否则永远不会中奖。';
// The log an automatic run of that many batches leaves.
const runLog = (batches) => Array.from({ length: batches }, (_, index) => `正在第${index + 1}购买……\n`).join('');
const tabOrder = ['log', 'total-person-times-box', 'buy-once-button', 'person-times-per-batch-box', 'auto-buy-button', 'about-button'];

let server;
let browser;
withSiteInBrowser((served, launched) => {
  server = served;
  browser = launched;
});

// A phone's screen is a touch screen, reached by taps.
const phone = (width, height) => ({ viewport: { width, height }, hasTouch: true, isMobile: true });

// The screen the suite runs on: a computer's, or with ZORVANE_TEST_PHONE=320x568 (for one) a
// phone's, where every click of the suite on a touch screen is a tap.
const phoneSize = process.env.ZORVANE_TEST_PHONE?.match(/^(\d+)x(\d+)$/);
const suiteScreen = phoneSize ? phone(Number(phoneSize[1]), Number(phoneSize[2])) : { viewport: { width: 1024, height: 700 } };
const press = async (page, selector) =>
  (await page.evaluate(() => navigator.maxTouchPoints > 0)) ? page.tap(selector) : page.click(selector);

async function openPage(screen = suiteScreen) {
  const context = await browser.newContext({ ...screen, serviceWorkers: 'block' });
  await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: server.address });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(server.address);
  await page.waitForSelector('html[data-ready]');
  return { page, context, errors };
}

// The edit boxes' editors lay out only the text in view, so their whole texts come from the editors.
const state = (page) =>
  page.evaluate(async () => {
    const { EditorView } = await import('./vendor/codemirror.js');
    const text = (id) => EditorView.findFromDOM(document.getElementById(id)).state.doc.toString();
    const dialog = document.getElementById('info-box');
    return {
      title: document.title,
      titleLine: document.querySelector('h1').textContent,
      n: text('total-person-times-box'),
      m: text('person-times-per-batch-box'),
      log: text('log'),
      spent: document.querySelector('#spent-label .visually-hidden').textContent,
      focus: document.activeElement.id,
      box: dialog.open ? [document.getElementById('info-box-title').textContent, document.getElementById('info-box-text').textContent] : null,
    };
  });

async function setBoxes(page, n, m) {
  await page.fill('#total-person-times-box', n);
  await page.fill('#person-times-per-batch-box', m);
}

async function dismissBox(page) {
  await press(page, '#info-box-ok');
  await page.waitForFunction(() => !document.getElementById('info-box').open);
}

// Automatic runs of M = 1 until one leaves at least a thousand lines in the log. The first run
// after the start may be short (the generator starts from its initial state); the later ones take
// tens of thousands of batches.
async function longRun(page) {
  await setBoxes(page, '2147483647', '1');
  let shown;
  let batches = 0;
  for (let run = 0; run < 5 && batches < 1000; ++run) {
    await press(page, '#auto-buy-button');
    await page.waitForSelector('#info-box[open]');
    shown = await state(page);
    batches = Number(shown.spent.replace(/\D/g, ''));
    await dismissBox(page);
  }
  assert.ok(batches >= 1000, shown.spent);
  return { shown, batches };
}

test('the page starts as the window does: its texts, its start values and the focus in the log', async () => {
  const { page, context, errors } = await openPage();
  assert.deepEqual(await state(page), {
    title: 'Zorvane', titleLine: 'Zorvane', n: '7088', m: '100', log: aboutText, spent: '标签', focus: 'log', box: null,
  });
  assert.equal(await page.getAttribute('html', 'lang'), 'zh-CN');
  assert.equal(await page.locator('h1').count(), 1);
  assert.deepEqual(errors, []);
  await context.close();
});

test('购买一次 shows the winning number, the total and a numbered log line, batch after batch', async () => {
  const { page, context } = await openPage();
  // With N = 1 every batch wins and says so; with the start values one in about seventy does.
  for (const [n, batch, spent, alwaysWins] of [
    ['7088', 1, '共花100元', false],
    ['7088', 2, '共花200元', false],
    ['1', 3, '共花300元', true],
  ]) {
    await setBoxes(page, n, '100');
    await press(page, '#buy-once-button');
    const shown = await state(page);
    assert.match(shown.titleLine, /^Zorvane {4}本次中奖号：\d+$/);
    assert.ok(Number(shown.titleLine.split('：')[1]) <= Number(n), shown.titleLine);
    // A page's title collapses runs of spaces; the title line keeps them.
    assert.equal(shown.title, shown.titleLine.replace(/ +/g, ' '));
    assert.equal(shown.spent, spent);
    assert.ok(shown.log.endsWith(`正在第${batch}购买……\n`), shown.log);
    if (alwaysWins || shown.box) {
      assert.deepEqual(shown.box, ['信息：', '中奖了']);
      await dismissBox(page);
      assert.equal((await state(page)).focus, 'buy-once-button');
    }
  }
  await context.close();
});

test('自动买 runs afresh until a batch wins, says 中奖了 and answers again once it is dismissed', async () => {
  const { page, context } = await openPage();
  await press(page, '#auto-buy-button');
  await page.waitForSelector('#info-box[open]');
  const shown = await state(page);
  assert.deepEqual(shown.box, ['信息：', '中奖了']);
  const lines = shown.log.split('\n').filter(Boolean);
  assert.equal(lines[0], '正在第1购买……');
  assert.equal(lines.at(-1), `正在第${lines.length}购买……`);
  assert.equal(shown.spent, `共花${lines.length * 100}元`);
  await dismissBox(page);
  await press(page, '#buy-once-button');
  assert.equal((await state(page)).spent, `共花${(lines.length + 1) * 100}元`);
  // That batch wins once in about seventy.
  if ((await state(page)).box) {
    await dismissBox(page);
  }
  // A click that comes at once after 确定, before the dialog's close event, is taken too.
  await setBoxes(page, '1', '100');
  await press(page, '#buy-once-button');
  await page.waitForSelector('#info-box[open]');
  await page.evaluate(() => {
    document.getElementById('info-box-ok').click();
    document.getElementById('buy-once-button').click();
  });
  assert.equal((await state(page)).spent, `共花${(lines.length + 3) * 100}元`);
  await context.close();
});

test('keys given while an automatic run holds the page are dropped, so they neither type nor dismiss 中奖了', async () => {
  const { page, context } = await openPage();
  // A run long enough (about 27,000 batches on a processor slowed down as a cheap phone's is) to
  // press keys into while it holds the page.
  const devTools = await context.newCDPSession(page);
  await devTools.send('Emulation.setCPUThrottlingRate', { rate: 20 });
  await setBoxes(page, '2147483647', '1');
  // The first run after the start may be short; the later ones are alike.
  let runTime = 0;
  for (let run = 0; run < 2; ++run) {
    runTime = await page.evaluate(() => {
      const start = performance.now();
      document.getElementById('auto-buy-button').click();
      return performance.now() - start;
    });
    await dismissBox(page);
  }
  const runLogOf = (shown) => runLog(Number(shown.spent.replace(/\D/g, '')));
  // What each box holds while the keys are held back, and once "5" is typed after the run.
  for (const { box, held, typed } of [
    { box: '#person-times-per-batch-box', held: (shown) => shown.m === '1', typed: (shown) => shown.m === '15' },
    { box: '#log', held: (shown) => shown.log === runLogOf(shown), typed: (shown) => shown.log === `${runLogOf(shown)}5` },
  ]) {
    await setBoxes(page, '2147483647', '1');
    await page.focus(box);
    await page.evaluate(() => setTimeout(() => document.getElementById('auto-buy-button').click(), 0));
    await page.waitForTimeout(runTime / 4);
    // Sent together: each key waits for the page to take it, which is after the run.
    await Promise.all([page.keyboard.type('5'), page.keyboard.press('Enter')]);
    await page.waitForSelector('#info-box[open]');
    await page.waitForTimeout(100);
    const shown = await state(page);
    assert.deepEqual(shown.box, ['信息：', '中奖了'], box);
    assert.ok(held(shown), `${box}: ${JSON.stringify(shown).slice(-200)}`);
    await dismissBox(page);
    await page.focus(box);
    await page.keyboard.type('5');
    assert.ok(typed(await state(page)), box);
  }
  await context.close();
});

test('自动买 refuses N or M below 1 with its box and changes nothing', async () => {
  const { page, context } = await openPage();
  for (const [n, m] of [['0', '100'], ['7088', '0'], ['-5', '100'], ['7088', '-1'], ['', '']]) {
    await setBoxes(page, n, m);
    await press(page, '#auto-buy-button');
    await page.waitForSelector('#info-box[open]');
    const shown = await state(page);
    assert.deepEqual(shown.box, ['信息：', refusedText], `${n} ${m}`);
    assert.equal(shown.log, aboutText);
    assert.equal(shown.spent, '标签');
    await dismissBox(page);
  }
  await context.close();
});

test('the number boxes keep only digits and "-" of what is typed, and take a paste whole', async () => {
  const { page, context } = await openPage();
  for (const [typed, kept] of [['12ab3', '123'], ['-7.5e3', '-753'], ['１２3', '3'], ['x y　z', ''], ['0-', '0-']]) {
    await page.fill('#person-times-per-batch-box', '');
    await page.focus('#person-times-per-batch-box');
    await page.keyboard.type(typed);
    assert.equal((await state(page)).m, kept, typed);
  }
  // An input method's text shows while it is composed and loses what the filter drops once done.
  const devTools = await context.newCDPSession(page);
  await page.fill('#person-times-per-batch-box', '12');
  await page.keyboard.press('End');
  await devTools.send('Input.imeSetComposition', { text: '三4', selectionStart: 2, selectionEnd: 2 });
  assert.equal((await state(page)).m, '12三4');
  await devTools.send('Input.insertText', { text: '三4' });
  await page.waitForFunction(() => !document.querySelector('#person-times-per-batch-box').textContent.includes('三'));
  await page.keyboard.type('5');
  assert.equal((await state(page)).m, '1245');
  // A paste of full-width text stays as it is, and reads as the number it starts with.
  await setBoxes(page, '', '100');
  await page.focus('#total-person-times-box');
  await page.evaluate(() => navigator.clipboard.writeText('１ 人次'));
  await page.keyboard.press('Control+V');
  assert.equal((await state(page)).n, '１ 人次');
  await press(page, '#buy-once-button');
  const shown = await state(page);
  assert.equal(shown.titleLine, 'Zorvane    本次中奖号：1');
  assert.deepEqual(shown.box, ['信息：', '中奖了']);
  await context.close();
});

// Does what is given and waits until the page answers again, and says whether it did within the
// time given: a page that holds longer than that hangs for its user.
const answersWithin = (page, milliseconds, action) =>
  Promise.race([
    action().then(() => page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(() => resolve(true)))))),
    new Promise((resolve) => setTimeout(() => resolve(false), milliseconds)),
  ]);

test('16 MiB of any text pasted or typed into a number box goes in, is answered within seconds and is read whole', async () => {
  const { page, context } = await openPage();
  const size = 16 * 1024 * 1024;
  // Mixed scripts with Arabic digits, emoji, line breaks, tabs and lone surrogates (which the
  // clipboard makes U+FFFD), after the number the box reads as; and digits alone.
  const madeText = (kind) =>
    page.evaluate(
      ({ kind, size }) => {
        const mixed = '中文abc١٢٣😀\n12\t3 Ωж مرحبا\ud800x\udc00-';
        window.madeText =
          kind === 'mixed' ? `7088${mixed.repeat(Math.ceil(size / mixed.length))}`.slice(0, size) : `${'0'.repeat(size - 4)}7088`;
      },
      { kind, size },
    );
  const boxHolds = (id, expected) =>
    page.evaluate(
      async ({ id, expected }) => {
        const { EditorView } = await import('./vendor/codemirror.js');
        const held = EditorView.findFromDOM(document.getElementById(id)).state.doc.toString();
        const wanted = { pasted: window.pastedText, typed: [...window.madeText].filter((character) => /^[\0-\x1f0-9-]$/u.test(character)).join('') }[expected];
        return held === wanted.replace(/\r\n?|\n/g, ' ');
      },
      { id, expected },
    );
  let batches = 0;
  for (const kind of ['mixed', 'digits']) {
    await madeText(kind);
    await page.evaluate(async () => {
      await navigator.clipboard.writeText(window.madeText);
      window.pastedText = await navigator.clipboard.readText();
    });
    await page.focus('#total-person-times-box');
    await page.keyboard.press('Control+A');
    assert.ok(await answersWithin(page, 20000, () => page.keyboard.press('Control+V')), `${kind}: the paste holds the page`);
    assert.ok(await boxHolds('total-person-times-box', 'pasted'), kind);
    // M typed in one go, as an input method or a program types: only what the filter keeps.
    await page.focus('#person-times-per-batch-box');
    await page.keyboard.press('Control+A');
    const devTools = await context.newCDPSession(page);
    const typed = await page.evaluate(() => window.madeText);
    assert.ok(await answersWithin(page, 20000, () => devTools.send('Input.insertText', { text: typed })), `${kind}: the typing holds the page`);
    assert.ok(await boxHolds('person-times-per-batch-box', 'typed'), kind);
    await page.fill('#person-times-per-batch-box', '100');
    assert.ok(await answersWithin(page, 20000, () => press(page, '#buy-once-button')), `${kind}: 购买一次 holds the page`);
    batches += 1;
    const shown = await state(page);
    assert.ok(Number(shown.titleLine.split('：')[1]) <= 7088, shown.titleLine);
    assert.equal(shown.spent, `共花${batches * 100}元`);
    if (shown.box) {
      await dismissBox(page);
    }
  }
  await context.close();
});

test('Tab and Shift+Tab go round the controls in the window order, and out to the page\'s link and back; Enter clicks no button', async () => {
  const { page, context } = await openPage();
  const pageRound = [...tabOrder, 'other-page-link'];
  for (const expected of [...pageRound.slice(1), pageRound[0], pageRound[1]]) {
    await page.keyboard.press('Tab');
    assert.equal((await state(page)).focus, expected);
  }
  for (const expected of [pageRound[0], ...[...pageRound].reverse()]) {
    await page.keyboard.press('Shift+Tab');
    assert.equal((await state(page)).focus, expected);
  }
  // M = 0 buys nothing, so Space's batch below cannot win and put up its box.
  await setBoxes(page, '7088', '0');
  await page.focus('#buy-once-button');
  await page.keyboard.press('Enter');
  await page.keyboard.press('Escape');
  const shown = await state(page);
  assert.equal(shown.spent, '标签');
  assert.equal(shown.focus, 'buy-once-button');
  await page.keyboard.press('Space');
  assert.equal((await state(page)).spent, '共花0元');
  // The log takes Enter as a new line, once the page has drawn the batch and answers again.
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve))));
  await page.focus('#log');
  await page.keyboard.press('End');
  await page.keyboard.press('Control+End');
  await page.keyboard.press('Enter');
  const log = (await state(page)).log;
  assert.ok(log.endsWith('……\n\n'), JSON.stringify(log.slice(-40)));
  await context.close();
});

test('a long automatic run puts every line in the log, shows its end and lays out only the lines in view', async () => {
  const { page, context } = await openPage();
  const { shown, batches } = await longRun(page);
  assert.equal(shown.log, runLog(batches));
  const view = await page.evaluate(() => {
    const scroller = document.querySelector('#log-box .cm-scroller').getBoundingClientRect();
    const lines = [...document.querySelectorAll('#log-box .cm-line')];
    const last = lines.filter((line) => line.textContent).at(-1).getBoundingClientRect();
    return {
      linesLaidOut: lines.length,
      lastText: lines.filter((line) => line.textContent).at(-1).textContent,
      // In the log's view, and on the screen: a log as high as its text would hold it too.
      lastInView: last.top >= scroller.top && last.bottom <= scroller.bottom && last.bottom <= window.innerHeight,
      pageScrolls: document.documentElement.scrollHeight > window.innerHeight,
    };
  });
  assert.equal(view.lastText, `正在第${batches}购买……`);
  assert.ok(view.lastInView && !view.pageScrolls, JSON.stringify(view));
  assert.ok(view.linesLaidOut < 200, JSON.stringify(view));
  // What is selected and copied is the whole log, not only the lines laid out.
  await page.focus('#log');
  await page.keyboard.press('Control+A');
  await page.keyboard.press('Control+C');
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), shown.log);
  await context.close();
});

test('the log takes typing at its caret in its own red; a batch drops a selection and adds its line at the end; undo takes back the typing alone', async () => {
  const { page, context } = await openPage();
  // The focus starts in the log, before its first character, and comes back to the same caret.
  await page.keyboard.type('AB');
  await page.keyboard.press('Tab');
  await page.keyboard.press('Shift+Tab');
  await page.keyboard.type('C');
  assert.equal((await state(page)).log, `ABC${aboutText}`);
  // The about text is one long line, wrapped in the box's width.
  const look = await page.evaluate(() => {
    const scroller = document.querySelector('#log-box .cm-scroller');
    return {
      colours: [...document.querySelectorAll('#log-box .cm-line')].map((line) => getComputedStyle(line).color),
      wide: scroller.scrollWidth > scroller.clientWidth,
    };
  });
  assert.ok(look.colours.every((colour) => colour === 'rgb(238, 0, 0)'), JSON.stringify(look));
  assert.equal(look.wide, false);
  // A selection dragged out past the box's edge.
  // M = 0 buys nothing, so the batch below cannot win and put up its box.
  await setBoxes(page, '7088', '0');
  const logBox = await page.locator('#log-box').boundingBox();
  await page.mouse.move(logBox.x + 20, logBox.y + 10);
  await page.mouse.down();
  await page.mouse.move(logBox.x + logBox.width + 60, logBox.y + 40, { steps: 5 });
  await page.mouse.up();
  await press(page, '#buy-once-button');
  // Focused from a script this time, as assistive technology does.
  await page.focus('#log');
  await page.keyboard.type('D');
  assert.equal((await state(page)).log, `ABC${aboutText}正在第1购买……\nD`);
  for (let undo = 0; undo < 3; ++undo) {
    await page.keyboard.press('Control+Z');
  }
  assert.equal((await state(page)).log, `${aboutText}正在第1购买……\n`);
  await context.close();
});

test('Enter and Shift+Enter in the log break the line and copy no indentation', async () => {
  for (const key of ['Enter', 'Shift+Enter']) {
    const { page, context } = await openPage();
    await page.keyboard.press('Control+End');
    await page.keyboard.press('Enter');
    await page.keyboard.type('   x');
    await page.keyboard.press(key);
    await page.keyboard.type('y');
    assert.equal((await state(page)).log, `${aboutText}\n   x\ny`, key);
    await context.close();
  }
});

test('Tab into a number box keeps its caret: before 7088 at the start, then where it was left', async () => {
  const { page, context } = await openPage();
  await page.keyboard.press('Tab');
  await page.keyboard.type('5');
  assert.equal((await state(page)).n, '57088');
  await page.keyboard.press('Tab');
  await page.keyboard.press('Shift+Tab');
  await page.keyboard.type('6');
  assert.equal((await state(page)).n, '567088');
  await context.close();
});

test('说明 shows what the program does in the information box, whose 确定 keeps the focus through Tab', async () => {
  const { page, context } = await openPage();
  await press(page, '#about-button');
  await page.waitForSelector('#info-box[open]');
  assert.deepEqual((await state(page)).box, ['信息：', aboutText]);
  for (const key of ['Tab', 'Shift+Tab', 'Tab']) {
    await page.keyboard.press(key);
    assert.equal((await state(page)).focus, 'info-box-ok', key);
  }
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => !document.getElementById('info-box').open);
  assert.equal((await state(page)).focus, 'about-button');
  await context.close();
});

// Where each control is, relative to the window's client area and on the screen, and how large
// its text is.
const controlBoxes = (page) =>
  page.evaluate(() => {
    const client = document.getElementById('client').getBoundingClientRect();
    return Object.fromEntries(
      [...document.querySelectorAll('#client > *')].map((element) => {
        const box = element.getBoundingClientRect();
        const text = element.querySelector('.cm-content') ?? element;
        return [
          element.dataset.role,
          {
            left: box.left - client.left, top: box.top - client.top, width: box.width, height: box.height,
            screenTop: box.top, right: box.right, bottom: box.bottom, fontSize: parseFloat(getComputedStyle(text).fontSize),
          },
        ];
      }),
    );
  });

test('where the window fits the screen, on a computer and on a phone held sideways, it is the template\'s window', async () => {
  const { page: reference, context: referenceContext } = await openPage();
  const template = await reference.evaluate(async () => {
    const { default: create } = await import('./zorvane.mjs');
    return (await create()).windowTemplate().controls.map(({ role, left, top, width, height }) => ({ role, left, top, width, height }));
  });
  await referenceContext.close();
  for (const screen of [{ viewport: { width: 1024, height: 700 } }, { viewport: { width: 562, height: 400 } }, phone(667, 375)]) {
    const { page, context } = await openPage(screen);
    const boxes = await controlBoxes(page);
    for (const { role, ...place } of template) {
      const { left, top, width, height } = boxes[role];
      assert.deepEqual({ left, top, width, height }, place, `${role} at ${screen.viewport.width}`);
    }
    await context.close();
  }
});

test('on a phone held upright (320, 360 and 375 px wide) the controls are laid out for the hand and answer taps', async () => {
  for (const [width, height] of [[320, 568], [360, 800], [375, 667]]) {
    const at = `${width} × ${height}`;
    const { page, context, errors } = await openPage(phone(width, height));
    const boxes = await controlBoxes(page);
    const screen = await page.evaluate(() => ({
      scrollWidth: document.documentElement.scrollWidth,
      scrollHeight: document.documentElement.scrollHeight,
      inputModes: [...document.querySelectorAll('.number-box .cm-content')].map((box) => box.inputMode),
    }));
    assert.ok(screen.scrollWidth <= width, `${at}: ${JSON.stringify(screen)}`);
    assert.ok(screen.scrollHeight <= height, `${at}: ${JSON.stringify(screen)}`);
    assert.deepEqual(screen.inputModes, ['numeric', 'numeric'], at);
    for (const [name, box] of Object.entries(boxes)) {
      assert.ok(box.right <= width && box.bottom <= height, `${name} at ${at}: ${JSON.stringify(box)}`);
    }
    // The boxes, buttons and labels, top down, then the total and the log in the rest.
    for (const name of ['totalPersonTimesBox', 'personTimesPerBatchBox', 'buyOnceButton', 'autoBuyButton', 'aboutButton']) {
      assert.ok(boxes[name].width >= 44 && boxes[name].height >= 44, `${name} at ${at}: ${JSON.stringify(boxes[name])}`);
    }
    for (const name of ['totalPersonTimesBox', 'personTimesPerBatchBox', 'totalPersonTimesLabel', 'personTimesPerBatchLabel', 'buyOnceButton', 'autoBuyButton', 'aboutButton']) {
      assert.ok(boxes[name].fontSize >= 16, `${name} at ${at}: ${boxes[name].fontSize}`);
    }
    assert.ok(boxes.log.fontSize >= 14, at);
    for (const [above, below] of [['totalPersonTimesLabel', 'personTimesPerBatchLabel'], ['totalPersonTimesBox', 'personTimesPerBatchBox'], ['personTimesPerBatchBox', 'buyOnceButton'], ['buyOnceButton', 'spentLabel'], ['spentLabel', 'log']]) {
      assert.ok(boxes[above].bottom <= boxes[below].screenTop, `${above} above ${below} at ${at}`);
    }
    assert.ok(boxes.log.bottom > height - 80, at);
    // The on-screen keyboard covers at most the lower half of the screen.
    assert.ok(boxes['personTimesPerBatchBox'].bottom < height / 2, at);

    await page.tap('#buy-once-button');
    assert.equal((await state(page)).spent, '共花100元', at);
    if ((await state(page)).box) {
      await page.tap('#info-box-ok');
    }
    await page.tap('#person-times-per-batch-box');
    await page.keyboard.press('End');
    await page.keyboard.type('x5');
    assert.equal((await state(page)).m, '1005', at);
    // A box of each kind, its 确定 tapped: 中奖了 with N = 1, the refusal with N = 0, and 说明.
    for (const [n, button, text] of [['1', '#buy-once-button', '中奖了'], ['0', '#auto-buy-button', refusedText], ['7088', '#about-button', aboutText]]) {
      await page.fill('#total-person-times-box', n);
      await page.tap(button);
      await page.waitForSelector('#info-box[open]');
      assert.deepEqual((await state(page)).box, ['信息：', text], at);
      const dialog = await page.evaluate(() => {
        const ok = document.getElementById('info-box-ok').getBoundingClientRect();
        const box = document.getElementById('info-box').getBoundingClientRect();
        return {
          ok: { width: ok.width, height: ok.height },
          inside: box.left >= 0 && box.right <= window.innerWidth && box.bottom <= window.innerHeight,
          fontSize: parseFloat(getComputedStyle(document.getElementById('info-box-text')).fontSize),
        };
      });
      assert.ok(dialog.ok.width >= 44 && dialog.ok.height >= 44 && dialog.inside && dialog.fontSize >= 16, `${at}: ${JSON.stringify(dialog)}`);
      await page.tap('#info-box-ok');
      await page.waitForFunction(() => !document.getElementById('info-box').open);
    }
    // The keyboard's order is the window's.
    await page.focus('#log');
    for (const expected of tabOrder.slice(1)) {
      await page.keyboard.press('Tab');
      assert.equal((await state(page)).focus, expected, at);
    }
    assert.deepEqual(errors, []);
    await context.close();
  }
});

test('an accessibility scan finds no serious or critical fault, with and without the box, after a long run, on a computer and a phone', async () => {
  for (const screen of [{ viewport: { width: 1024, height: 700 } }, phone(360, 800)]) {
    const { page, context } = await openPage(screen);
    const { viewport } = screen;
    const scan = await accessibilityScanner(page);
    assert.deepEqual(await scan(), [], JSON.stringify(viewport));
    await press(page, '#about-button');
    await page.waitForSelector('#info-box[open]');
    assert.deepEqual(await scan(), [], JSON.stringify(viewport));
    await dismissBox(page);
    await longRun(page);
    assert.deepEqual(await scan(), [], JSON.stringify(viewport));
    await context.close();
  }
});

test('once visited, the page reloads and works without a network', async () => {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(server.address);
  await page.waitForSelector('html[data-ready]');
  await serviceWorkerInControl(page);
  await context.setOffline(true);
  await page.reload();
  await page.waitForSelector('html[data-ready]');
  await press(page, '#buy-once-button');
  assert.equal((await state(page)).spent, '共花100元');
  await context.close();
});
