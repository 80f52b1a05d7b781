// Asks before a long run that an address started, since a link can come from anyone and a long
// run takes a phone's time and memory: the boxes already show the request, and the button starts
// it.
export class LongRunQuestion {
  constructor(section, text, button) {
    this.section = section;
    this.text = text;
    this.button = button;
    this.onStart = null;
    button.addEventListener('click', () => {
      const start = this.onStart;
      this.hide();
      start?.();
    });
  }

  show(runs, onStart) {
    this.onStart = onStart;
    this.text.textContent = `这个链接要自动买 ${runs} 次，可能要算很久、占用较多内存。确定要算吗？`;
    this.button.textContent = `开始计算 ${runs} 次`;
    this.section.hidden = false;
    this.button.focus();
  }

  hide() {
    this.onStart = null;
    this.section.hidden = true;
  }
}
