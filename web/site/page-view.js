// What the window's handlers show, reached from the WebAssembly module through the page's view:
// the title, the painted total, the log and the boxes, which wait until the handler returns. The
// texts go on the page as they come: the module sends an automatic run's title, total and log
// about once each (the first batch's, then the rest together at the run's end), since the browser
// paints nothing before the handler returns.
export class PageView {
  constructor({ titleLine, totalPersonTimesBox, personTimesPerBatchBox, log, spentLabel }) {
    this.titleLine = titleLine;
    this.totalPersonTimesBox = totalPersonTimesBox;
    this.personTimesPerBatchBox = personTimesPerBatchBox;
    this.log = log;
    this.spentLabel = spentLabel;
    this.waitingBoxes = [];
  }

  totalPersonTimesText() {
    return this.totalPersonTimesBox.value;
  }

  personTimesPerBatchText() {
    return this.personTimesPerBatchBox.value;
  }

  showTitle(caption) {
    this.titleLine.textContent = caption;
    document.title = caption;
  }

  showSpentText(spent) {
    this.spentLabel.show(spent);
  }

  addToLog(lines) {
    this.log.append(lines);
  }

  emptyLog() {
    this.log.clear();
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
