// Hands a run's groups to Web Workers, one group at a time to whichever worker is free, and
// gives each group's runs back as they come. Stopping ends the workers at once; the next run
// starts fresh ones.
export class OddsWorkers {
  constructor(onGroup, onFailure) {
    this.onGroup = onGroup;
    this.onFailure = onFailure;
    this.workers = [];
  }

  start(request, groupCount) {
    this.stop();
    let nextGroup = 0;
    const count = Math.max(1, Math.min(navigator.hardwareConcurrency || 1, groupCount));
    const handOut = (worker) => {
      if (nextGroup < groupCount) {
        worker.postMessage({ request, group: nextGroup++ });
      }
    };
    for (let i = 0; i < count; ++i) {
      const worker = new Worker(new URL('./odds-worker.js', import.meta.url), { type: 'module' });
      worker.onmessage = ({ data }) => {
        this.onGroup(data.group, data.batchesToWin);
        handOut(worker);
      };
      worker.onerror = (event) => {
        event.preventDefault();
        this.onFailure(event.message || String(event));
      };
      this.workers.push(worker);
      handOut(worker);
    }
  }

  stop() {
    for (const worker of this.workers) {
      worker.terminate();
    }
    this.workers = [];
  }
}
