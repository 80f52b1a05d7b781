import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';

// Loads a page's WebAssembly module under node. Emscripten 3.1.6 writes an ES module whose
// node branch still reaches for CommonJS' require and __dirname, and whose fetch of the binary
// node cannot serve from a file, so the binary is handed over read.
async function loadModule(siteDir, name) {
  globalThis.require ??= createRequire(import.meta.url);
  globalThis.__dirname ??= siteDir;
  const { default: create } = await import(path.join(siteDir, `${name}.mjs`));
  return create({ wasmBinary: readFileSync(path.join(siteDir, `${name}.wasm`)) });
}

export const loadPageModule = (siteDir) => loadModule(siteDir, 'zorvane');
export const loadOddsModule = (siteDir) => loadModule(siteDir, 'zorvane-odds');

export const siteDir = path.resolve(process.env.ZORVANE_SITE_DIR ?? 'build/web/site');
