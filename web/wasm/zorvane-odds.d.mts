// The odds page's module (zorvane-odds.mjs, from odds_bindings.cpp), which its workers load too,
// and its page, both ways: OddsPage is what the page offers the C++, OddsModule what the module
// exports. The page's JavaScript is checked against it by TypeScript, and the names the C++ calls
// and binds by web/tests/boundary.test.mjs, so a name on one side only fails the test command.

// A request's runs as the workers take them; every field is a whole number.
export interface GroupsRequest {
  totalPersonTimes: number;
  personTimesPerBatch: number;
  runs: number;
  start: number;
  tickPicoseconds: number;
  purchasePicoseconds: number;
  batchPicoseconds: number;
  shortestPausePicoseconds: number;
  longestPausePicoseconds: number;
}

export interface FiguresRow {
  label: string;
  zorvane: string;
  interval: string;
  fair: string;
}

export type ChartPoint = [x: number, y: number];

export interface WinChanceChart {
  title: string;
  xTitle: string;
  yTitle: string;
  logarithmic: boolean;
  xLeast: number;
  xMost: number;
  yuanPerUnit: number;
  zorvaneDraws: ChartPoint[];
  firstRunDraws: ChartPoint[];
  fairDraw: ChartPoint[];
}

export interface HistogramChart {
  title: string;
  xTitle: string;
  yTitle: string;
  labels: string[];
  zorvaneRuns: number[];
  fairRuns: number[];
  axisMost: number;
  axisStep: number;
  // What the pointer on each bar reads, as the command line writes the histogram.
  readouts: string[];
}

export interface MachineGridPoint {
  batchMicroseconds: number;
  ratio: number;
  low: number | null;
  high: number | null;
}

export interface MachineGridChart {
  title: string;
  xTitle: string;
  yTitle: string;
  xLeast: number;
  xMost: number;
  yLeast: number;
  yMost: number;
  fairRatio: number;
  lines: { name: string; points: MachineGridPoint[]; firstRunPoints: MachineGridPoint[] }[];
  // The batch times that have a point, ascending, and what the pointer at each reads.
  batchTimes: number[];
  readouts: string[];
}

export interface OddsFigures {
  verdict: string;
  rows: FiguresRow[];
  // Null without any run.
  winChance: WinChanceChart | null;
  histogram: HistogramChart | null;
  // Null where the machine does not matter.
  machineGrid: MachineGridChart | null;
}

// The page's view of the odds window, and the workers that run its groups.
export interface OddsPage {
  boxText(field: number): string;
  setBoxText(field: number, text: string): void;
  showStatus(text: string): void;
  showStartStopText(text: string): void;
  enableSaves(enabled: boolean): void;
  showProgress(finishedRuns: number, requestedRuns: number): void;
  showFigures(figures: OddsFigures): void;
  clearFigures(): void;
  // The line saying which request the figures belong to.
  showCaption(caption: string): void;
  setProgressTimer(on: boolean): void;
  showMessageBox(text: string): void;
  // A run starts on these boxes' texts; threads is 0 where the address gave none.
  runStarted(boxTexts: string[], threads: number): void;
  // Hands the groups out to that many workers, a task (the groups from one start to the next) at
  // a time, and gives the workers' number.
  startWorkers(request: GroupsRequest, groupCount: number, taskStarts: number[], workers: number): number;
  stopWorkers(number: number): void;
}

export interface OddsFormField {
  role: string;
  label: string;
  optional: boolean;
  takesRange: boolean;
}

export interface OddsPageTexts {
  title: string;
  optionalFieldHint: string;
  verdictName: string;
  progressName: string;
  statusName: string;
  zorvaneHeading: string;
  fairHeading: string;
  afterAWinName: string;
  firstRunName: string;
  intervalHeading: string;
  saveChart: string;
  saveChartName: string;
  saveFigures: string;
  saveFiguresName: string;
}

export interface PageOddsWindow {
  open(): void;
  startOrStop(): void;
  stop(): void;
  boxEdited(): void;
  followProgress(): void;
  // The address's arguments as zorvane-odds takes them.
  startWithArguments(startUp: string[], asked: boolean): { problem: string; askRuns: number };
  groupsFinished(firstGroup: number, count: number, batchesToWin: Int32Array): void;
  // The CSV file's bytes, byte-order mark first.
  csvFile(): Uint8Array<ArrayBuffer>;
  chanceReadout(yuan: number): string;
  caption(): string;
  delete(): void;
}

export interface OddsModule {
  PageOddsWindow: new (page: OddsPage, processors: number) => PageOddsWindow;
  oddsFormFields(): OddsFormField[];
  oddsPageTexts(): OddsPageTexts;
  // The charts' colours as the page's CSS custom properties, by property name.
  oddsChartPalette(): Record<string, string>;
  // How often a run's progress is read, in milliseconds.
  progressInterval: number;
  runOddsGroups(request: GroupsRequest, firstGroup: number, count: number): Int32Array;
  // What zorvane-odds writes for the arguments, and its exit status.
  oddsCommand(arguments_: string[]): { status: number; out: string; err: string };
}

export default function createZorvaneOddsModule(options?: { wasmBinary?: Uint8Array }): Promise<OddsModule>;
