#!/usr/bin/env bash
# The browser edition's suites: the pages' JavaScript checked by TypeScript against the modules'
# declarations, the WebAssembly module under node against the native window's texts (from
# page_state_reference in the given native build folder), and the site in Debian's chromium
# through playwright-core, headless, the simulator page's also on phones' touch screens.
# The npm packages come from web/package-lock.json.
set -euo pipefail
cd "$(dirname "$0")/.."

native_build_dir=${1:-build/test}
reference="$PWD/$native_build_dir/web/tests/page_state_reference"
if [[ ! -x $reference ]]; then
  echo "No $reference: build the native tests first (cmake --build $native_build_dir --target page_state_reference)" >&2
  exit 1
fi

site_zip=$(tools/build-web.sh | tail -n 1)
# The pages' JavaScript against the declarations of what each module exports and what its page
# offers the C++ (web/wasm/*.d.mts); web/tests/boundary.test.mjs holds the C++ to the same names.
web/node_modules/.bin/tsc -p web/tsconfig.json

odds_command="$PWD/$native_build_dir/odds_cli/zorvane-odds"
if [[ ! -x $odds_command ]]; then
  echo "No $odds_command: build the native programs first (cmake --build $native_build_dir --target zorvane-odds)" >&2
  exit 1
fi

export ZORVANE_PAGE_REFERENCE="$reference"
export ZORVANE_ODDS_COMMAND="$odds_command"
export ZORVANE_SITE_DIR="$PWD/build/web/site"
export ZORVANE_SITE_ZIP="$PWD/$site_zip"
node --test --test-timeout=300000 web/tests/
# The simulator page's suite again on phones' touch screens held upright, each click a tap.
for phone in 320x568 360x800 375x667; do
  ZORVANE_TEST_PHONE=$phone node --test --test-timeout=300000 web/tests/site.test.mjs
done
