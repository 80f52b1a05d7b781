// What the window's handlers show, reached from the WebAssembly module through the page's view:
// the title, the painted total, the log and the boxes, which wait until the handler returns.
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
    this.log.value += lines;
    this.log.scrollTop = this.log.scrollHeight;
  }

  emptyLog() {
    this.log.value = '';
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

  // The clock the draws reseed from: the page's wall clock in milliseconds, which ticks every
  // millisecond in chromium (only the high-resolution timer is coarsened).
  now() {
    return Date.now();
  }
}
