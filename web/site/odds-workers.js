// Hands a run's groups to the given number of Web Workers, a few consecutive groups at a time to
// whichever worker is free, and gives their runs back as they come. Each start makes a fresh set
// of workers with a number of its own; stopping a set ends its workers at once, and stopping a
// set already replaced does nothing.
const mostGroupsPerTask = 100;

export class OddsWorkers {
  constructor(onGroups, onFailure) {
    this.onGroups = onGroups;
    this.onFailure = onFailure;
    this.workers = [];
    this.number = 0;
  }

  start(request, groupCount, workerCount) {
    this.stop(this.number);
    const number = ++this.number;
    let nextGroup = 0;
    const count = Math.max(1, Math.min(workerCount, groupCount));
    // Up to a hundred groups a message, fewer where that would leave workers idle.
    const groupsPerTask = Math.max(1, Math.min(mostGroupsPerTask, Math.floor(groupCount / (count * 8))));
    const handOut = (worker) => {
      if (nextGroup < groupCount) {
        const firstGroup = nextGroup;
        nextGroup = Math.min(groupCount, nextGroup + groupsPerTask);
        worker.postMessage({ request, firstGroup, count: nextGroup - firstGroup });
      }
    };
    const fail = (reason) => {
      if (number === this.number) {
        this.onFailure(reason);
      }
    };
    for (let i = 0; i < count; ++i) {
      const worker = new Worker(new URL('./odds-worker.js', import.meta.url), { type: 'module' });
      worker.onmessage = ({ data }) => {
        if (data.error !== undefined) {
          fail(data.error);
          return;
        }
        this.onGroups(data.firstGroup, data.count, data.batchesToWin);
        handOut(worker);
      };
      // A worker that cannot load gives a bare event, with no message.
      worker.onerror = (event) => {
        event.preventDefault();
        fail(event.message || '');
      };
      this.workers.push(worker);
      handOut(worker);
    }
    return number;
  }

  stop(number) {
    if (number !== this.number) {
      return;
    }
    for (const worker of this.workers) {
      worker.terminate();
    }
    this.workers = [];
  }
}
