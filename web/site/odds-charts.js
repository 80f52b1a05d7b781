// The odds page's charts, drawn with uPlot from the series the C++ gives: the chance of a win
// against the yuan spent for each kind of run, the histogram of batches to the win, and the cost
// ratio over the machines of the grid, each kind of run with a line of its own. The value under
// the pointer or the finger is written below each chart, in the text the module gives for it.
const { uPlot } = globalThis;

// The first runs' lines are dashed, so the kinds tell apart without their colours.
const firstRunDash = [7, 4];
const axisFont = '12px "Microsoft YaHei", "WenQuanYi Micro Hei", "Noto Sans CJK SC", sans-serif';

// The windows' palette, from the custom properties the page sets from the module.
function paletteColour(name) {
  return getComputedStyle(document.documentElement).getPropertyValue(name).trim();
}

function clockTickColours() {
  const colours = [];
  for (let tick = 1; paletteColour(`--clock-tick-colour-${tick}`) !== ''; ++tick) {
    colours.push(paletteColour(`--clock-tick-colour-${tick}`));
  }
  return colours;
}

function plotWidth(host) {
  return Math.max(200, host.clientWidth);
}

function axis(label, extra = {}) {
  return { label, font: axisFont, labelFont: axisFont, stroke: '#222', grid: { stroke: '#e3e3e3' }, ...extra };
}

// A touch moves the cursor as the mouse does, so a finger can read a value too.
function followFinger(plot) {
  const over = plot.over;
  const move = (event) => {
    if (event.pointerType === 'mouse') {
      return;
    }
    const box = over.getBoundingClientRect();
    plot.setCursor({ left: event.clientX - box.left, top: event.clientY - box.top });
  };
  over.addEventListener('pointerdown', move);
  over.addEventListener('pointermove', move);
  over.style.touchAction = 'pan-y';
}

// The value of a step curve (the last point at or before x) and of a smooth one (between points).
function stepValue(points, x) {
  let value = null;
  for (const [px, py] of points) {
    if (px > x) {
      break;
    }
    value = py;
  }
  return value;
}

// Every label, or every second, third, … one where the bins are too narrow for them all: the
// widest label and a gap must fit in the room a label gets.
function spacedLabels(u, labels, ticks) {
  const context = u.ctx;
  context.save();
  context.font = axisFont;
  const widest = Math.max(...labels.map((label) => context.measureText(label).width));
  context.restore();
  // Before the first layout the plotting area has no size yet; the whole width stands for it.
  const width = u.bbox.width > 0 ? u.bbox.width / devicePixelRatio : u.width;
  const room = width / Math.max(1, labels.length);
  const step = Math.max(1, Math.ceil((widest + 8) / room));
  return ticks.map((t) => (t % step === 0 ? labels[t] ?? '' : ''));
}

function lineValue(points, x) {
  for (let i = 1; i < points.length; ++i) {
    const [x0, y0] = points[i - 1];
    const [x1, y1] = points[i];
    if (x >= x0 && x <= x1) {
      return x1 === x0 ? y1 : y0 + ((y1 - y0) * (x - x0)) / (x1 - x0);
    }
  }
  return null;
}

export class OddsCharts {
  constructor(figures, texts, chanceReadout) {
    this.figures = figures;
    this.texts = texts;
    this.chanceReadout = chanceReadout;
    this.plots = [];
    // The plots follow their boxes' width as the screen turns or the window narrows.
    this.resizing = new ResizeObserver(() => {
      for (const plot of this.plots) {
        const width = plotWidth(plot.root.parentElement);
        if (width !== plot.width) {
          plot.setSize({ width, height: plot.height });
        }
      }
    });
  }

  clear() {
    for (const plot of this.plots) {
      this.resizing.unobserve(plot.root.parentElement);
      plot.destroy();
    }
    this.plots = [];
    for (const figure of Object.values(this.figures)) {
      figure.hidden = true;
      figure.querySelector('.readout').textContent = '';
    }
  }

  show(charts) {
    this.clear();
    if (charts.winChance) {
      this.showWinChance(charts.winChance);
    }
    if (charts.histogram) {
      this.showHistogram(charts.histogram);
    }
    if (charts.machineGrid) {
      this.showMachineGrid(charts.machineGrid);
    }
  }

  place(figure, title, options, data, readout) {
    figure.hidden = false;
    figure.querySelector('figcaption').textContent = title;
    const host = figure.querySelector('.plot');
    host.replaceChildren();
    const readoutLine = figure.querySelector('.readout');
    const plot = new uPlot(
      {
        width: plotWidth(host),
        height: 260,
        legend: { live: false, markers: { dash: (u, i) => (u.series[i].dash ? 'dashed' : 'solid') } },
        cursor: { drag: { x: false, y: false } },
        hooks: {
          setCursor: [
            (u) => {
              if (u.cursor.idx != null && u.cursor.left >= 0) {
                readoutLine.textContent = readout(u.posToVal(u.cursor.left, 'x'), u.cursor.idx);
              }
            },
          ],
        },
        ...options,
      },
      data,
      host,
    );
    followFinger(plot);
    this.plots.push(plot);
    this.resizing.observe(host);
  }

  showWinChance(chart) {
    const kinds = [
      { label: this.texts.afterAWinName, points: chart.zorvaneDraws, stroke: paletteColour('--after-a-win-colour') },
      { label: this.texts.firstRunName, points: chart.firstRunDraws, stroke: paletteColour('--first-run-colour'), dash: firstRunDash },
    ].filter((kind) => kind.points.length > 0);
    const xs = [...new Set([...kinds.flatMap((kind) => kind.points), ...chart.fairDraw].map(([x]) => x))].sort((a, b) => a - b);
    const data = [xs, ...kinds.map((kind) => xs.map((x) => stepValue(kind.points, x))), xs.map((x) => lineValue(chart.fairDraw, x))];
    this.place(
      this.figures.winChance,
      chart.title,
      {
        scales: { x: { time: false, distr: chart.logarithmic ? 3 : 1, range: [chart.xLeast, chart.xMost] }, y: { range: [0, 100] } },
        axes: [axis(chart.xTitle), axis(chart.yTitle, { size: 50 })],
        series: [
          {},
          ...kinds.map(({ label, stroke, dash }) => ({
            label, stroke, dash, width: 2, paths: uPlot.paths.stepped({ align: 1 }), points: { show: false },
          })),
          { label: this.texts.fairHeading, stroke: paletteColour('--fair-draw-colour'), width: 2, points: { show: false } },
        ],
      },
      data,
      (x) => this.chanceReadout(x * chart.yuanPerUnit),
    );
  }

  showHistogram(chart) {
    const xs = chart.labels.map((_, i) => i);
    const bars = (align) => uPlot.paths.bars({ size: [0.4, 40], align });
    const afterAWinColour = paletteColour('--after-a-win-colour');
    const fairColour = paletteColour('--fair-draw-colour');
    this.place(
      this.figures.histogram,
      chart.title,
      {
        scales: { x: { time: false, range: [-0.6, xs.length - 0.4] }, y: { range: [0, chart.axisMost] } },
        axes: [
          axis(chart.xTitle, { values: (u, ticks) => spacedLabels(u, chart.labels, ticks), splits: () => xs, rotate: 0 }),
          axis(chart.yTitle, { size: 50 }),
        ],
        series: [
          {},
          { label: this.texts.afterAWinName, fill: afterAWinColour, stroke: afterAWinColour, paths: bars(-1), points: { show: false } },
          { label: this.texts.fairHeading, fill: fairColour, stroke: fairColour, paths: bars(1), points: { show: false } },
        ],
      },
      [xs, chart.zorvaneRuns, chart.fairRuns],
      (_, i) => chart.readouts[i],
    );
  }

  showMachineGrid(chart) {
    // Each tick's runs after a win, then its first runs dashed in the same colour.
    const kinds = [
      { name: this.texts.afterAWinName, points: 'points' },
      { name: this.texts.firstRunName, points: 'firstRunPoints', dash: firstRunDash },
    ];
    const xs = chart.batchTimes;
    const pointAt = (line, x, kind) => line[kind.points].find((p) => p.batchMicroseconds === x);
    const tickColours = clockTickColours();
    const lines = chart.lines.flatMap((line, i) => kinds.map((kind) => ({ line, kind, colour: tickColours[i % tickColours.length] })));
    const data = [xs, ...lines.map(({ line, kind }) => xs.map((x) => pointAt(line, x, kind)?.ratio ?? null)), xs.map(() => chart.fairRatio)];
    this.place(
      this.figures.machineGrid,
      chart.title,
      {
        scales: { x: { time: false, distr: 3, range: [chart.xLeast, chart.xMost] }, y: { range: [chart.yLeast, chart.yMost] } },
        axes: [axis(chart.xTitle), axis(chart.yTitle, { size: 50 })],
        series: [
          {},
          ...lines.map(({ line, kind, colour }) => ({
            label: `${line.name}，${kind.name}`, stroke: colour, dash: kind.dash, width: 2, points: { size: 6 },
          })),
          { label: this.texts.fairHeading, stroke: paletteColour('--fair-draw-colour'), dash: [6, 4], width: 1, points: { show: false } },
        ],
      },
      data,
      (_, i) => chart.readouts[i],
    );
  }

  // The shown charts in one picture under the caption, with each chart's title and legend.
  picture(caption) {
    const scale = 2;
    const margin = 16;
    const lineHeight = 20;
    const shown = this.plots;
    const width = Math.max(...shown.map((plot) => plot.width), 360) + 2 * margin;
    const canvas = document.createElement('canvas');
    const context = canvas.getContext('2d');
    context.font = axisFont;
    // Each chart's legend wraps onto as many lines as its names need: the grid's run to seven.
    const legends = shown.map((plot) => {
      let x = margin;
      let line = 0;
      return plot.series.slice(1).map((series) => {
        const room = 24 + context.measureText(series.label).width;
        if (x > margin && x + room - 6 > width - margin) {
          x = margin;
          ++line;
        }
        const place = { series, x, line };
        x += room;
        return place;
      });
    });
    const heights = shown.map((plot, i) => plot.height + (3 + Math.max(0, ...legends[i].map((place) => place.line))) * lineHeight);
    canvas.width = width * scale;
    canvas.height = (margin * 2 + lineHeight * 2 + heights.reduce((a, b) => a + b, 0)) * scale;
    context.scale(scale, scale);
    context.fillStyle = '#fff';
    context.fillRect(0, 0, width, canvas.height);
    context.fillStyle = '#222';
    context.font = axisFont;
    context.textBaseline = 'top';
    let y = margin;
    context.fillText(caption, margin, y, width - 2 * margin);
    y += lineHeight * 2;
    shown.forEach((plot, i) => {
      context.font = `bold ${axisFont}`;
      context.fillStyle = '#222';
      context.fillText(plot.root.closest('figure').querySelector('figcaption').textContent, margin, y);
      context.font = axisFont;
      for (const { series, x, line } of legends[i]) {
        const top = y + (1 + line) * lineHeight;
        context.fillStyle = series._stroke ?? series.stroke?.() ?? '#222';
        context.fillRect(x, top + 4, 14, 8);
        context.fillStyle = '#222';
        context.fillText(series.label, x + 18, top);
      }
      context.drawImage(plot.ctx.canvas, margin, y + heights[i] - plot.height - lineHeight, plot.width, plot.height);
      y += heights[i];
    });
    return canvas;
  }
}
