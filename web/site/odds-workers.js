// Hands a run's groups to the given number of Web Workers, one group at a time to whichever worker is free, and
// gives each group's runs back as they come. Each start makes a fresh set of workers with a number
// of its own; stopping a set ends its workers at once, and stopping a set already replaced does
// nothing.
export class OddsWorkers {
  constructor(onGroup, onFailure) {
    this.onGroup = onGroup;
    this.onFailure = onFailure;
    this.workers = [];
    this.number = 0;
  }

  start(request, groupCount, workerCount) {
    this.stop(this.number);
    const number = ++this.number;
    let nextGroup = 0;
    const count = Math.max(1, Math.min(workerCount, groupCount));
    const handOut = (worker) => {
      if (nextGroup < groupCount) {
        worker.postMessage({ request, group: nextGroup++ });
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
        this.onGroup(data.group, data.batchesToWin);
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
