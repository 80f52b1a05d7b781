#!/usr/bin/env bash
# Builds the browser edition: the WebAssembly modules (Debian's emscripten), the charting library
# and the site's files into build/web/site/, the icon's PNGs from data/zorvane.svg (plain, and
# maskable: on its red to the edges for a home screen that crops it), and the zip of
# the site, build/web/zorvane-<version>-web.zip. The service worker gets the list of the files.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh

# Emscripten runs its JavaScript tools with the node on the path; when that is not Debian's own,
# it finds Debian's node modules (acorn among them) only through NODE_PATH.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

version=$(sed -n 's/^project(Zorvane VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
wasm_dir=build/web/wasm
site_dir=build/web/site
zip_path="build/web/zorvane-$version-web.zip"

nice -n 5 emcmake cmake -S web -B "$wasm_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
nice -n 5 cmake --build "$wasm_dir" -j2

rm -rf "$site_dir"
mkdir -p "$site_dir/icons"
cp -r web/site/. "$site_dir/"
cp "$wasm_dir/zorvane.mjs" "$wasm_dir/zorvane.wasm" "$wasm_dir/zorvane-odds.mjs" "$wasm_dir/zorvane-odds.wasm" "$site_dir/"
# The libraries from the locked npm packages, served by the site itself: the charting library
# (uPlot) as it ships, and the log's editor (CodeMirror) bundled by esbuild into one module.
(cd web && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
mkdir -p "$site_dir/vendor"
cp web/node_modules/uplot/dist/uPlot.iife.min.js web/node_modules/uplot/dist/uPlot.min.css "$site_dir/vendor/"
cp web/node_modules/uplot/LICENSE "$site_dir/vendor/LICENSE-uPlot"
web/node_modules/.bin/esbuild web/bundles/codemirror.js --bundle --format=esm --minify --legal-comments=none \
  --log-level=warning --metafile=build/web/codemirror-inputs.json --outfile="$site_dir/vendor/codemirror.js"
# The licence of every package that went into the bundle, one after the other.
node -e '
  const { readFileSync } = require("node:fs");
  const [inputs, modules] = process.argv.slice(1);
  const packages = new Set(Object.keys(JSON.parse(readFileSync(inputs)).inputs)
    .map((file) => file.match(/^web\/node_modules\/((?:@[^/]+\/)?[^/]+)\//)?.[1]).filter(Boolean));
  for (const name of [...packages].sort()) {
    process.stdout.write(`${name}\n\n${readFileSync(`${modules}/${name}/LICENSE`, "utf8")}\n`);
  }' build/web/codemirror-inputs.json web/node_modules >"$site_dir/vendor/LICENSE-CodeMirror"
cp data/zorvane.svg "$site_dir/icons/zorvane.svg"
for size in 48 192 512; do
  rsvg-convert -w "$size" -h "$size" data/zorvane.svg -o "$site_dir/icons/zorvane-$size.png"
done
for size in 192 512; do
  rsvg-convert -w $((size * 3 / 4)) -h $((size * 3 / 4)) --page-width "$size" --page-height "$size" \
    --left $((size / 8)) --top $((size / 8)) --background-color '#b3261e' data/zorvane.svg \
    -o "$site_dir/icons/zorvane-maskable-$size.png"
done
# The service worker keeps every other file of the site, listed here from the folder, in a cache
# named after the site's content, so a new build replaces the old.
(cd "$site_dir" && find . -type f ! -name service-worker.js -printf '%P\n' | LC_ALL=C sort) >build/web/site-files.txt
site_hash=$(cd "$site_dir" && xargs sha256sum <"$OLDPWD/build/web/site-files.txt" | sha256sum | cut -c1-16)
node -e '
  const { readFileSync, writeFileSync } = require("node:fs");
  const [worker, list, version] = process.argv.slice(1);
  const files = readFileSync(list, "utf8").split("\n").filter(Boolean);
  writeFileSync(worker, readFileSync(worker, "utf8")
    .replace("@SITE_VERSION@", version).replace("@SITE_FILES@", JSON.stringify(files)));
' "$site_dir/service-worker.js" build/web/site-files.txt "$version-$site_hash"

rm -f "$zip_path"
(cd "$site_dir" && zip -q -r -X "$OLDPWD/$zip_path" .)
echo "$site_dir"
echo "$zip_path"
