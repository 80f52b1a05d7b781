// Runs the groups the page hands over, a few at a time, in the same C++ as the command line. A
// failure (a module that cannot load, memory that runs out) is sent back rather than left in the
// worker, where the page would wait on its group for ever.
import createZorvaneOddsModule from './zorvane-odds.mjs';

const module = createZorvaneOddsModule();
self.onmessage = async ({ data }) => {
  try {
    const odds = await module;
    const batchesToWin = odds.runOddsGroups(data.request, data.firstGroup, data.count);
    self.postMessage({ firstGroup: data.firstGroup, count: data.count, batchesToWin }, { transfer: [batchesToWin.buffer] });
  } catch (error) {
    self.postMessage({ firstGroup: data.firstGroup, error: String(error?.message ?? error) });
  }
};
