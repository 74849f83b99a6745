#!/usr/bin/env bash
# Makes SQLite's one-file amalgamation from its source tree and compiles it for wasm into
# PREFIX/lib/libsqlite3.a with PREFIX/include/sqlite3.h. The browser page has one thread and
# loads no extensions. The page writes whole files on to IndexedDB after each commit, so the
# write-ahead log is kept short: checkpointed every 16 pages and cut back to 64 KiB.
set -euo pipefail
source=$1 prefix=$2 build=$3
mkdir -p "$build" "$prefix/lib" "$prefix/include"
(cd "$build" && "$source/configure" --disable-tcl >configure.log 2>&1 && make sqlite3.c >make.log 2>&1) ||
  { tail -n 40 "$build"/*.log >&2; exit 1; }
emcc -O2 -c "$build/sqlite3.c" -o "$build/sqlite3.o" -DSQLITE_THREADSAFE=0 \
  -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_MEMSTATUS=0 \
  -DSQLITE_DEFAULT_WAL_AUTOCHECKPOINT=16 -DSQLITE_DEFAULT_JOURNAL_SIZE_LIMIT=65536
emar rcs "$prefix/lib/libsqlite3.a" "$build/sqlite3.o"
cp "$build/sqlite3.h" "$build/sqlite3ext.h" "$prefix/include/"
