import createZorvaneOddsModule from './zorvane-odds.mjs';
import { OddsCharts } from './odds-charts.js';
import { LongRunQuestion } from './long-run-question.js';
import { OddsWorkerPool } from './odds-worker-pool.js';
import { ShareButton } from './share-button.js';

/** @type {(id: string) => any} An element of the page, of whichever kind its id names. */
const element = (id) => document.getElementById(id);

// The page's own words for a worker that failed; the reason, when there is one, follows.
const workerFailedText = '计算中断：网页的后台计算出错，已停止。已算完的各组照常给出结果。';

function download(name, blob) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(blob);
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 10000);
}

function showMessageBox(text) {
  const dialog = element('message-box');
  element('message-box-text').textContent = text;
  if (!dialog.open) {
    dialog.showModal();
  }
}

// The boxes under the names zorvane-odds gives them in the address: n and m, then its options.
const addressNames = {
  totalPersonTimes: 'n',
  personTimesPerBatch: 'm',
  runs: 'runs',
  start: 'start',
  budget: 'budget',
  clockTick: 'clock-tick',
  purchaseTime: 'purchase-time',
  batchTime: 'batch-time',
  pause: 'pause',
};

// The boxes' texts as an address's arguments, the empty ones left out.
function boxesQuery(fields, texts) {
  const parameters = new URLSearchParams();
  fields.forEach((field, i) => {
    if (texts[i] !== '') {
      parameters.set(addressNames[field.role], texts[i]);
    }
  });
  return parameters;
}

// The address's arguments as zorvane-odds takes them: n and m first, every other one as its option.
function addressArguments(search) {
  const parameters = new URLSearchParams(search);
  const positional = ['n', 'm'].filter((key) => parameters.has(key)).map((key) => parameters.get(key));
  const options = [...parameters].filter(([key]) => key !== 'n' && key !== 'm').flatMap(([key, value]) => [`--${key}`, value]);
  return [...positional, ...options];
}

function buildBoxes(fields, texts, onEdit) {
  const host = element('fields');
  return fields.map((field) => {
    const label = document.createElement('label');
    label.className = 'field';
    const name = document.createElement('span');
    name.textContent = field.label;
    const box = document.createElement('input');
    box.id = field.role;
    box.name = field.role;
    box.type = 'text';
    box.inputMode = field.takesRange ? 'text' : 'decimal';
    box.autocomplete = 'off';
    box.spellcheck = false;
    if (field.optional) {
      box.placeholder = texts.optionalFieldHint;
    }
    box.addEventListener('input', onEdit);
    label.append(name, box);
    host.append(label);
    return box;
  });
}

function showRows(rows) {
  const body = element('figures').tBodies[0];
  body.replaceChildren(
    ...rows.map((row) => {
      const line = document.createElement('tr');
      const heading = document.createElement('th');
      heading.scope = 'row';
      heading.textContent = row.label;
      line.append(heading);
      for (const value of [row.zorvane, row.interval, row.fair]) {
        const cell = document.createElement('td');
        cell.textContent = value;
        line.append(cell);
      }
      return line;
    }),
  );
}

async function open() {
  const odds = await createZorvaneOddsModule();
  // The charts draw in the windows' palette, which the module holds; they read it from these.
  for (const [name, colour] of Object.entries(odds.oddsChartPalette())) {
    document.documentElement.style.setProperty(name, colour);
  }
  const texts = odds.oddsPageTexts();
  document.title = texts.title;
  element('odds-title').textContent = texts.title;
  element('verdict-heading').textContent = texts.verdictName;
  element('progress').setAttribute('aria-label', texts.progressName);
  element('status').setAttribute('aria-label', texts.statusName);
  element('save-figures').textContent = texts.saveFigures;
  element('save-chart').textContent = texts.saveChart;
  const headings = element('figures').tHead.rows[0].cells;
  [texts.zorvaneHeading, texts.intervalHeading, texts.fairHeading].forEach((text, i) => {
    headings[i + 1].textContent = text;
  });

  let oddsWindow = null;
  let progressTimer = null;
  const fields = odds.oddsFormFields();
  const workers = new OddsWorkerPool(
    (firstGroup, count, batchesToWin) => oddsWindow.groupsFinished(firstGroup, count, batchesToWin),
    (reason) => {
      oddsWindow.stop();
      oddsWindow.followProgress();
      showMessageBox(reason ? `${workerFailedText}\n${reason}` : workerFailedText);
    },
  );
  const charts = new OddsCharts(
    { winChance: element('win-chance'), histogram: element('histogram'), machineGrid: element('machine-grid') },
    texts,
    (yuan) => oddsWindow.chanceReadout(yuan),
  );
  // The boxes as typed go into the address's fragment, so a reload gives them back without
  // starting anything; a run's request replaces the address when it starts.
  const keepBoxes = () => {
    const query = boxesQuery(fields, boxes.map((box) => box.value));
    history.replaceState(null, '', `${location.pathname}${location.search}#${query}`);
  };
  // Once a box is edited, the question would start what the boxes no longer say.
  const boxes = buildBoxes(fields, texts, () => {
    ask.hide();
    oddsWindow.boxEdited();
    keepBoxes();
  });
  const share = new ShareButton(element('share'), element('share-note'), texts.title);
  const ask = new LongRunQuestion(element('ask'), element('ask-text'), element('confirm-start'));
  const progress = element('progress');

  /** @type {import('./zorvane-odds.mjs').OddsPage} */
  const view = {
    boxText: (field) => boxes[field].value,
    setBoxText: (field, text) => {
      boxes[field].value = text;
    },
    showStatus: (text) => {
      element('status').textContent = text;
    },
    showStartStopText: (text) => {
      element('start-stop').textContent = text;
    },
    enableSaves: (enabled) => {
      element('save-figures').disabled = !enabled;
      element('save-chart').disabled = !enabled;
    },
    showProgress: (finished, requested) => {
      progress.max = Math.max(1, requested);
      progress.value = Math.min(finished, progress.max);
    },
    showFigures: (figures) => {
      element('verdict').textContent = figures.verdict;
      showRows(figures.rows);
      charts.show(figures);
    },
    clearFigures: () => {
      element('verdict').textContent = '';
      showRows([]);
      charts.clear();
    },
    showCaption: (text) => {
      element('caption').textContent = text;
    },
    setProgressTimer: (on) => {
      // While the runs go on the status changes ten times a second; a screen reader reads it once
      // they end.
      element('status').setAttribute('aria-busy', String(on));
      clearInterval(progressTimer);
      progressTimer = on ? setInterval(() => oddsWindow.followProgress(), odds.progressInterval) : null;
    },
    showMessageBox,
    runStarted: (boxTexts, threads) => {
      ask.hide();
      const query = boxesQuery(fields, boxTexts);
      if (threads > 0) {
        query.set('threads', String(threads));
      }
      history.replaceState(null, '', `${location.pathname}?${query}`);
      share.enable();
    },
    startWorkers: (request, groupCount, taskStarts, count) => workers.start(request, groupCount, taskStarts, count),
    stopWorkers: (number) => workers.stop(number),
  };
  oddsWindow = new odds.PageOddsWindow(view, navigator.hardwareConcurrency || 1);
  oddsWindow.open();

  element('odds-form').addEventListener('submit', (event) => {
    event.preventDefault();
    ask.hide();
    oddsWindow.startOrStop();
    oddsWindow.followProgress();
  });
  element('save-figures').addEventListener('click', () => {
    download(texts.saveFiguresName, new Blob([oddsWindow.csvFile()], { type: 'text/csv;charset=utf-8' }));
  });
  element('save-chart').addEventListener('click', () => {
    charts.picture(oddsWindow.caption()).toBlob((blob) => download(texts.saveChartName, blob), 'image/png');
  });

  element('start-stop').disabled = false;
  element('odds').removeAttribute('aria-busy');
  element('loading').hidden = true;
  document.documentElement.dataset.ready = '';

  const startFromAddress = (startUp, asked) => {
    const { problem, askRuns } = oddsWindow.startWithArguments(startUp, asked);
    oddsWindow.followProgress();
    if (problem) {
      showMessageBox(problem);
    } else if (askRuns > 0) {
      ask.show(askRuns, () => startFromAddress(startUp, true));
    }
  };
  const keptBoxes = new URLSearchParams(location.hash.slice(1));
  if ([...keptBoxes].length > 0) {
    fields.forEach((field, i) => {
      boxes[i].value = keptBoxes.get(addressNames[field.role]) ?? '';
    });
    if (location.search) {
      share.enable();
    }
  } else {
    const startUp = addressArguments(location.search);
    if (startUp.length > 0) {
      startFromAddress(startUp, false);
    }
  }
}

open().catch((error) => {
  element('loading').textContent = `无法载入：${error.message ?? error}`;
});

if ('serviceWorker' in navigator) {
  navigator.serviceWorker.register('service-worker.js').catch(() => {});
}
