#!/usr/bin/env bash
# A private PostgreSQL for the tests: a new cluster in a temporary folder, on a free loopback
# port, with no socket file, run by an unprivileged user (PostgreSQL refuses to run as root,
# and CI runs as root).
#   postgres_cluster.sh start STATE_FILE   writes the libpq connection string to STATE_FILE
#   postgres_cluster.sh stop STATE_FILE    stops it and removes its folder
set -euo pipefail
action=${1:?start or stop}
state=${2:?state file}
bin=$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -n 1)

as_owner() {
  if [ "$(id -u)" -eq 0 ]; then
    setpriv --reuid=nobody --regid=nogroup --clear-groups -- "$@"
  else
    "$@"
  fi
}

case "$action" in
  start)
    [ -f "$state" ] && "$0" stop "$state"
    folder=$(mktemp -d /tmp/fryer-postgres.XXXXXX)
    chmod 755 "$folder"
    [ "$(id -u)" -eq 0 ] && chown nobody:nogroup "$folder"
    as_owner "$bin/initdb" -D "$folder/data" -U fryer -A trust -E UTF8 --locale=C --no-sync \
      >"$folder/initdb.log" 2>&1 || { cat "$folder/initdb.log"; exit 1; }
    port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
    # In the cluster's own settings, so that a test may stop it and start it again as it was.
    # A test cluster needs no fsync.
    cat >>"$folder/data/postgresql.conf" <<CONF
listen_addresses = '127.0.0.1'
port = $port
unix_socket_directories = ''
fsync = off
max_connections = 200
CONF
    as_owner "$bin/pg_ctl" -D "$folder/data" -l "$folder/server.log" -w -t 60 start >/dev/null ||
      { cat "$folder/server.log"; exit 1; }
    printf 'host=127.0.0.1 port=%s user=fryer dbname=postgres\n%s\n' "$port" "$folder" >"$state"
    ;;
  stop)
    [ -f "$state" ] || exit 0
    folder=$(sed -n 2p "$state")
    if [ -n "$folder" ] && [ -d "$folder/data" ]; then
      as_owner "$bin/pg_ctl" -D "$folder/data" -m immediate -w stop >/dev/null 2>&1 || true
      rm -rf "$folder"
    fi
    rm -f "$state"
    ;;
  *)
    echo "usage: $0 start|stop STATE_FILE" >&2
    exit 2
    ;;
esac
