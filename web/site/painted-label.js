// A label the window paints itself: the text drawn on a canvas in the template's font and colour,
// left-aligned and centred vertically, with the same text for screen readers beside it.
export class PaintedLabel {
  constructor(element, { width, height, fontFamily, font, textColour }) {
    this.width = width;
    this.height = height;
    this.font = `${font.italic ? 'italic ' : ''}${font.weight} ${font.pixelHeight}px ${fontFamily}`;
    this.textColour = textColour || '#000000';
    this.canvas = document.createElement('canvas');
    this.canvas.setAttribute('aria-hidden', 'true');
    this.readable = document.createElement('span');
    this.readable.className = 'visually-hidden';
    element.append(this.canvas, this.readable);
    this.text = '';
  }

  show(text) {
    this.text = text;
    this.readable.textContent = text;
    this.paint();
  }

  // Painted again when the screen's pixels may have changed (a zoom, another screen).
  paint() {
    const ratio = window.devicePixelRatio || 1;
    // Sizing a canvas gives it a new bitmap, which costs more than the painting, so it is sized
    // only when the screen asks for another.
    const pixelWidth = Math.round(this.width * ratio);
    const pixelHeight = Math.round(this.height * ratio);
    if (this.canvas.width !== pixelWidth || this.canvas.height !== pixelHeight) {
      this.canvas.width = pixelWidth;
      this.canvas.height = pixelHeight;
      this.canvas.style.width = `${this.width}px`;
      this.canvas.style.height = `${this.height}px`;
    }
    const context = this.canvas.getContext('2d');
    context.setTransform(ratio, 0, 0, ratio, 0, 0);
    context.clearRect(0, 0, this.width, this.height);
    context.font = this.font;
    context.fillStyle = this.textColour;
    context.textBaseline = 'middle';
    context.save();
    context.beginPath();
    context.rect(0, 0, this.width, this.height);
    context.clip();
    context.fillText(this.text, 0, this.height / 2);
    context.restore();
  }
}
