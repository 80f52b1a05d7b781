import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';

// Loads the page's WebAssembly module under node. Emscripten 3.1.6 writes an ES module whose
// node branch still reaches for CommonJS' require and __dirname, and whose fetch of the binary
// node cannot serve from a file, so the binary is handed over read.
export async function loadPageModule(siteDir) {
  globalThis.require ??= createRequire(import.meta.url);
  globalThis.__dirname ??= siteDir;
  const { default: createZorvaneModule } = await import(path.join(siteDir, 'zorvane.mjs'));
  return createZorvaneModule({ wasmBinary: readFileSync(path.join(siteDir, 'zorvane.wasm')) });
}

export const siteDir = path.resolve(process.env.ZORVANE_SITE_DIR ?? 'build/web/site');
