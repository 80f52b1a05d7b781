// 分享: the link of the last run's request, through the system's share sheet where the browser has
// the Web Share API, or else copied, with a line that says which. The link is the address without
// its fragment (the boxes as typed since), so it gives the answer shown.
export class ShareButton {
  constructor(button, note, title) {
    this.button = button;
    this.note = note;
    this.title = title;
    button.addEventListener('click', () => this.share());
  }

  enable() {
    this.button.disabled = false;
  }

  link() {
    return `${location.origin}${location.pathname}${location.search}`;
  }

  async share() {
    const url = this.link();
    this.note.textContent = '';
    if (navigator.share) {
      try {
        await navigator.share({ title: this.title, url });
        return;
      } catch (error) {
        // The user closed the share sheet: nothing to say.
        if (error?.name === 'AbortError') {
          return;
        }
      }
    }
    try {
      await navigator.clipboard.writeText(url);
      this.note.textContent = `已复制链接：${url}`;
    } catch {
      this.note.textContent = `无法复制，请手动复制这个链接：${url}`;
    }
  }
}
