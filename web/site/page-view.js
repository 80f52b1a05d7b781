/** @typedef {import('./zorvane.mjs').SimulatorPage} SimulatorPage */

// What the window's handlers show, reached from the WebAssembly module through the page's view:
// the title, the painted total, the log and the message boxes, which wait until the handler
// returns. The texts go on the page as they come: the module sends an automatic run's title, total
// and log about once each (the first batch's, then the rest together at the run's end), since the
// browser paints nothing before the handler returns.
/** @implements {SimulatorPage} */
export class PageView {
  constructor({ titleLine, totalPersonTimesBox, personTimesPerBatchBox, log, spentLabel }) {
    this.titleLine = titleLine;
    this.totalPersonTimesBox = totalPersonTimesBox;
    this.personTimesPerBatchBox = personTimesPerBatchBox;
    this.log = log;
    this.spentLabel = spentLabel;
    this.waitingMessageBoxes = [];
  }

  totalPersonTimesText() {
    return this.totalPersonTimesBox.value;
  }

  personTimesPerBatchText() {
    return this.personTimesPerBatchBox.value;
  }

  showTitle(title) {
    this.titleLine.textContent = title;
    document.title = title;
  }

  showSpentText(spent) {
    this.spentLabel.show(spent);
  }

  appendLog(lines) {
    this.log.append(lines);
  }

  clearLog() {
    this.log.clear();
  }

  showMessageBox(text) {
    this.waitingMessageBoxes.push(text);
  }

  takeWaitingMessageBoxes() {
    const boxes = this.waitingMessageBoxes;
    this.waitingMessageBoxes = [];
    return boxes;
  }

  showBusy() {
    document.body.classList.add('busy');
  }

  showNormal() {
    document.body.classList.remove('busy');
  }
}
