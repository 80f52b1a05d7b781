import { createReadStream, statSync } from 'node:fs';
import { createServer } from 'node:http';
import path from 'node:path';

const contentTypes = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
};

// Serves a folder on 127.0.0.1 at a free port, as any static host would; given cacheSeconds, it
// lets the browser keep each file that long without asking again, as many hosts do.
export function serveFolder(folder, { cacheSeconds } = {}) {
  const server = createServer((request, response) => {
    let name = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    if (name.endsWith('/')) {
      name += 'index.html';
    }
    const file = path.join(folder, path.normalize(name));
    try {
      if (!file.startsWith(folder) || !statSync(file).isFile()) {
        throw new Error('not a file');
      }
    } catch {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, {
      'Content-Type': contentTypes[path.extname(file)] ?? 'application/octet-stream',
      ...(cacheSeconds && { 'Cache-Control': `max-age=${cacheSeconds}`, 'Last-Modified': statSync(file).mtime.toUTCString() }),
    });
    createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => resolve({ address: `http://127.0.0.1:${server.address().port}/`, close: () => server.close() }));
  });
}
