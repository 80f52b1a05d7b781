import { chromium } from 'playwright-core';

// Debian's chromium, headless; as root it runs only without its sandbox.
export function launchChromium() {
  const args = process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [];
  return chromium.launch({ executablePath: process.env.ZORVANE_CHROMIUM ?? '/usr/bin/chromium', args });
}
