// The template's colours were chosen for a desktop window; the page keeps each one unless its text
// would fall below the contrast that text needs to be read (4.5 : 1), and then darkens it just
// enough, keeping its hue (the log's pure red becomes a slightly deeper red).
const minimumContrast = 4.5;

function channels(hex) {
  return [1, 3, 5].map((start) => parseInt(hex.slice(start, start + 2), 16));
}

function luminance(rgb) {
  const [r, g, b] = rgb.map((value) => {
    const c = value / 255;
    return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
  });
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

function contrast(a, b) {
  const [light, dark] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (light + 0.05) / (dark + 0.05);
}

export function readableTextColour(text, background) {
  const backgroundRgb = channels(background);
  let rgb = channels(text);
  while (contrast(rgb, backgroundRgb) < minimumContrast && rgb.some((value) => value > 0)) {
    rgb = rgb.map((value) => Math.max(0, value - 1));
  }
  return `#${rgb.map((value) => value.toString(16).padStart(2, '0')).join('')}`;
}
