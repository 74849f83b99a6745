#!/usr/bin/env bash
# Builds the browser page and serves it with the maker's server on loopback (the page, the
# time, the pages and the ticker from one origin) until Ctrl-C. PORT picks the port (default:
# a free one); the address to open is printed.
set -euo pipefail
cd "$(dirname "$0")/../.."
site=$(tools/web/build.sh | tail -n 1)
exec build/default/server/fryer-server --host 127.0.0.1 --port "${PORT:-0}" --web "$site"
