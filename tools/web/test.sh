#!/usr/bin/env bash
# The browser tests: builds the page (the wasm libraries come from the cache once built), serves
# it with the maker's server on a free loopback port, runs the engine's browser-side tests in
# node against it, then the browser tests of tests/web (its package.json's "test" script, else
# `node --test tests/web`), which drive Debian's Chromium with playwright-core.
# The tests find in their environment: FRYER_WEB_URL (the served origin, no trailing slash),
# FRYER_WEB_SITE (the site folder), FRYER_SERVER (fryer-server, to start servers of their own),
# FRYER_WEB_TOUR (the screen tour's page), FRYER_HARNESS (the headless harness) and CHROMIUM
# (the browser).
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$(pwd)
tests=tests/web
site=$(tools/web/build.sh | tail -n 1)
# The screen tour compares the page's pictures with the headless harness's.
cmake --build --preset default --target fryer -j "${JOBS:-$(nproc)}" >&2
if [ -f "$tests/package.json" ]; then
  install=install
  [ -f "$tests/package-lock.json" ] && install=ci
  (cd "$tests" && npm "$install" --no-audit --no-fund --loglevel=error)
fi

log=$(mktemp)
server_pid=
stop_server() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
  rm -f "$log"
}
trap stop_server EXIT
build/default/server/fryer-server --host 127.0.0.1 --port 0 --web "$site" >"$log" 2>&1 &
server_pid=$!
url=
for _ in $(seq 100); do
  url=$(sed -n 's|^fryer-server: the game is at \(http://[^ ]*\)/$|\1|p' "$log")
  [ -n "$url" ] && break
  kill -0 "$server_pid" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$url" ]; then
  echo "web: the maker's server did not start:" >&2
  cat "$log" >&2
  exit 1
fi
node build/web/tests/web_engine/http_client_fetch_test.js "$url"
if [ -z "$(find "$tests" -name '*.test.*' -not -path '*/node_modules/*' 2>/dev/null)" ]; then
  echo "web: no browser tests in $tests"
  exit 0
fi
export FRYER_WEB_URL=$url FRYER_WEB_SITE=$site FRYER_SERVER=$root/build/default/server/fryer-server
export FRYER_WEB_TOUR=$root/build/web/tour FRYER_HARNESS=$root/build/default/tools/fryer/fryer
export CHROMIUM=${CHROMIUM:-/usr/bin/chromium}
# The tests' own script, when they have one, says how they run (one at a time, for instance).
if [ -f "$tests/package.json" ] && grep -q '"test"[[:space:]]*:' "$tests/package.json"; then
  (cd "$tests" && npm test --silent)
else
  node --test "$tests"
fi
