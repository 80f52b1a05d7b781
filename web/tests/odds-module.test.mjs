import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { test } from 'node:test';

import { loadOddsModule, siteDir } from './load-module.mjs';

// Requests as zorvane-odds takes them: grids (M below 64) and none, every machine, a clock near
// its wrap, a budget, M above N, pauses of one time and of a range, the three forms, and
// arguments the command line refuses.
const requests = [
  ['7088', '100', '--runs', '300', '--format', 'json'],
  ['7088', '1', '--runs', '200', '--format', 'json'],
  ['20000', '7', '--runs', '150', '--start', '4294967000', '--machine', 'browser', '--budget', '5000', '--format', 'json'],
  ['32768', '1', '--runs', '120', '--clock-tick', '4', '--batch-time', '2.5', '--purchase-time', '35', '--format', 'csv'],
  ['5', '9', '--runs', '50', '--machine', 'windows', '--format', 'json'],
  ['1000', '3', '--runs', '100', '--purchases-per-ms', '500'],
  ['0', '1'],
  ['7088'],
  ['7088', '100', '--runs', '1e3'],
  ['7088', '100', '--machine', 'mac'],
  ['7088', '1', '--runs', '200', '--pause', '0.1-10', '--format', 'json'],
  ['20000', '7', '--runs', '150', '--machine', 'windows', '--batch-time', '100', '--pause', '0', '--format', 'csv'],
  ['100', '1', '--runs', '120', '--pause', '2.5'],
  ['7088', '1', '--runs', '100', '--pause', '３-１２', '--format', 'json'],
  ['7088', '1', '--pause', '5-1'],
  ['7088', '1', '--pause', 'abc'],
  ['7088', '1', '--pause', '-1'],
  ['7088', '1', '--pause', '3601'],
  ['0', '1', '--help'],
  ['abc', '-h'],
  ['7088', '--', '--help'],
];

function nativeOdds(args) {
  const command = process.env.ZORVANE_ODDS_COMMAND;
  assert.ok(command, 'ZORVANE_ODDS_COMMAND names the native zorvane-odds');
  // The linux machine's tick is this system's; the others are the same everywhere.
  const run = spawnSync(command, [...args, '--threads', '2'], { encoding: 'utf8', maxBuffer: 1 << 26 });
  return { status: run.status, out: run.stdout, err: run.stderr };
}

test('the odds module writes what the native zorvane-odds writes, to the byte', async () => {
  const odds = await loadOddsModule(siteDir);
  for (const args of requests) {
    const native = nativeOdds(args);
    const page = odds.oddsCommand(args);
    assert.equal(page.status, native.status, args.join(' '));
    assert.equal(page.out, native.out, args.join(' '));
    if (native.status !== 0) {
      assert.equal(page.err, native.err, args.join(' '));
    }
  }
});

// As on the command line and in the windows, the help comes before the reasons the other
// arguments would be refused for.
test('the odds module answers the help before any refusal', async () => {
  const odds = await loadOddsModule(siteDir);
  const help = nativeOdds(['--help']);
  assert.equal(help.status, 0);
  for (const args of [['0', '1', '--help'], ['7088', '0', '-h'], ['abc', '--help'], ['7088', '100', '--runs', 'x', '--help']]) {
    assert.deepEqual(odds.oddsCommand(args), { status: 0, out: help.out, err: '' }, args.join(' '));
  }
});

// A worker runs a few groups at a time; the groups joined in their order are the command line's runs,
// pauses included.
test('the groups a worker runs are the runs of the command line, group by group', async () => {
  const odds = await loadOddsModule(siteDir);
  const machine = { tickPicoseconds: 15625e6, purchasePicoseconds: 20e3, batchPicoseconds: 50e6 };
  for (const [pause, shortestPausePicoseconds, longestPausePicoseconds] of [
    [[], 1e12, 5e12],
    [['--pause', '0.1-10'], 1e11, 1e13],
    [['--pause', '0'], 0, 0],
  ]) {
    const request = {
      totalPersonTimes: 7088, personTimesPerBatch: 1, runs: 250, start: 12345, ...machine, shortestPausePicoseconds, longestPausePicoseconds,
    };
    const native = JSON.parse(nativeOdds(['7088', '1', '--runs', '250', '--start', '12345', ...pause, '--format', 'json']).out);
    const groups = [0, 1, 2].map((group) => [...odds.runOddsGroups(request, group, 1)]);
    assert.deepEqual(groups.map((group) => group.length), [100, 100, 50]);
    assert.deepEqual([...odds.runOddsGroups(request, 0, 3)], groups.flat());
    const mean = groups.flat().reduce((sum, batches) => sum + batches, 0) / 250;
    assert.equal(mean, native.zorvane.mean_batches, pause.join(' '));
  }
});
