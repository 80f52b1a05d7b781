// What the window's handlers show, reached from the WebAssembly module through the page's view:
// the title, the painted total, the log and the boxes, which wait until the handler returns.
// The browser paints nothing while a handler runs, so what a batch shows is kept and put on the
// page once, when the handler returns (flush): an automatic run of thousands of batches would
// otherwise repaint the total and lay out the log for each of them, unseen.
export class PageView {
  constructor({ titleLine, totalPersonTimesBox, personTimesPerBatchBox, log, spentLabel }) {
    this.titleLine = titleLine;
    this.totalPersonTimesBox = totalPersonTimesBox;
    this.personTimesPerBatchBox = personTimesPerBatchBox;
    this.log = log;
    this.spentLabel = spentLabel;
    this.waitingBoxes = [];
    this.shown = { title: null, spent: null, logEmptied: false, logLines: [] };
  }

  totalPersonTimesText() {
    return this.totalPersonTimesBox.value;
  }

  personTimesPerBatchText() {
    return this.personTimesPerBatchBox.value;
  }

  showTitle(caption) {
    this.shown.title = caption;
  }

  showSpentText(spent) {
    this.shown.spent = spent;
  }

  addToLog(lines) {
    this.shown.logLines.push(lines);
  }

  emptyLog() {
    this.shown.logEmptied = true;
    this.shown.logLines = [];
  }

  flush() {
    const { title, spent, logEmptied, logLines } = this.shown;
    this.shown = { title: null, spent: null, logEmptied: false, logLines: [] };
    if (title !== null) {
      this.titleLine.textContent = title;
      document.title = title;
    }
    if (spent !== null) {
      this.spentLabel.show(spent);
    }
    if (logEmptied) {
      this.log.clear();
    }
    if (logLines.length > 0) {
      this.log.append(logLines.join(''));
    }
  }

  showBox(text) {
    this.waitingBoxes.push(text);
  }

  takeWaitingBoxes() {
    const boxes = this.waitingBoxes;
    this.waitingBoxes = [];
    return boxes;
  }

  showBusy() {
    document.body.classList.add('busy');
  }

  showNormal() {
    document.body.classList.remove('busy');
  }
}
