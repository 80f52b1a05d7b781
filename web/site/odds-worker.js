// Runs the groups the page hands over, one at a time, in the same C++ as the command line.
import createZorvaneOddsModule from './zorvane-odds.mjs';

const module = createZorvaneOddsModule();
self.onmessage = async ({ data }) => {
  const odds = await module;
  const batchesToWin = odds.runOddsGroup(data.request, data.group);
  self.postMessage({ group: data.group, batchesToWin }, [batchesToWin.buffer]);
};
