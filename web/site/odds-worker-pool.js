// Hands a run's groups to the given number of Web Workers, a task of consecutive groups at a time
// to whichever worker is free, and gives their runs back as they come. Each start makes a fresh set
// of workers with a number of its own; stopping a set ends its workers at once, and stopping a
// set already replaced does nothing.
export class OddsWorkerPool {
  constructor(onGroups, onFailure) {
    this.onGroups = onGroups;
    this.onFailure = onFailure;
    this.workers = [];
    this.number = 0;
  }

  // A task is the groups from one of taskStarts to the next (or to the last group).
  start(request, groupCount, taskStarts, workerCount) {
    this.stop(this.number);
    const number = ++this.number;
    let nextTask = 0;
    const count = Math.max(1, Math.min(workerCount, taskStarts.length));
    const handOut = (worker) => {
      if (nextTask < taskStarts.length) {
        const firstGroup = taskStarts[nextTask++];
        const end = taskStarts[nextTask] ?? groupCount;
        worker.postMessage({ request, firstGroup, count: end - firstGroup });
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
