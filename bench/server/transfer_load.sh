#!/usr/bin/env bash
# Lookups of the transfer service under load: wrk with 1,000 connections sending the status
# question of one code (the request every device with a code sends at its start) to
# fryer-server on a private PostgreSQL, directly and through nginx with the deployment's
# configuration. Prints a Markdown table. Every wrk run lasts DURATION seconds (default 5).
#   bench/server/transfer_load.sh [path/to/fryer-server]
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$(pwd)
server_binary=${1:-$root/build/default/server/fryer-server}
duration=${DURATION:-5}
connections=${CONNECTIONS:-1000}
for tool in wrk nginx curl python3 "$server_binary"; do
  command -v "$tool" >/dev/null || { echo "transfer_load.sh: $tool is missing" >&2; exit 1; }
done

scratch=$(mktemp -d /tmp/fryer_transfer_load_XXXXXX)
chmod 755 "$scratch"
server_pid= nginx_pid=
finish() {
  [ -n "$nginx_pid" ] && kill -QUIT "$nginx_pid" 2>/dev/null && wait "$nginx_pid" 2>/dev/null
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
  tests/postgres/postgres_cluster.sh stop "$scratch/cluster.state"
  rm -rf "$scratch"
}
trap finish EXIT
free_port() {
  python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

tests/postgres/postgres_cluster.sh start "$scratch/cluster.state"
conninfo=$(head -n 1 "$scratch/cluster.state")
server_port=$(free_port)
"$server_binary" --port "$server_port" --transfer-postgres "$conninfo" --behind-proxy yes \
  >"$scratch/server.log" 2>&1 &
server_pid=$!
for _ in $(seq 100); do curl -s -o /dev/null "http://127.0.0.1:$server_port/gettime" && break; sleep 0.1; done

made=$(curl -s -X POST "http://127.0.0.1:$server_port/transfer/issue" \
  -d '{"password":"fry-2027","snapshot":{"version":1,"values":{"UD_A_POINT":{"type":"integer","value":1}}}}')
code=$(python3 -c 'import json,sys; print(json.loads(sys.argv[1])["code"])' "$made")
key=$(python3 -c 'import json,sys; print(json.loads(sys.argv[1])["key"])' "$made")
cat >"$scratch/status.lua" <<LUA
wrk.method = "POST"
wrk.body = '{"code":"$code","key":"$key"}'
wrk.headers["Content-Type"] = "application/json"
LUA

nginx_port=$(free_port)
mkdir -p "$scratch/nginx/logs" "$scratch/nginx/run" "$scratch/nginx/tmp" "$scratch/nginx/content"
sed -e "s/listen 8080;/listen 127.0.0.1:$nginx_port;/" \
    -e "s/server 127.0.0.1:8081;/server 127.0.0.1:$server_port;/" \
    -e "s/worker_connections 4096;/worker_connections 8192;/" \
    deploy/nginx.conf >"$scratch/nginx/nginx.conf"
nginx -p "$scratch/nginx/" -c nginx.conf -g "daemon off;" &
nginx_pid=$!
for _ in $(seq 100); do curl -s -o /dev/null "http://127.0.0.1:$nginx_port/gettime" && break; sleep 0.1; done

ulimit -n 65536 2>/dev/null || true
row() {
  local label=$1 url=$2
  local out
  out=$(wrk -t 4 -c "$connections" -d "${duration}s" --latency -s "$scratch/status.lua" "$url" 2>&1)
  local rate p50 p99 errors
  rate=$(awk '/Requests\/sec/ {print $2}' <<<"$out")
  p50=$(awk '$1 == "50%" {print $2}' <<<"$out")
  p99=$(awk '$1 == "99%" {print $2}' <<<"$out")
  errors=$(awk '/Non-2xx|Socket errors/ {printf "%s ", $0}' <<<"$out")
  echo "| $label | $connections | $rate | $p50 | $p99 | ${errors:-none} |"
}
echo "| Status lookups of one code | Connections | Requests/s | p50 | p99 | Errors |"
echo "|---|---|---|---|---|---|"
row "fryer-server on PostgreSQL" "http://127.0.0.1:$server_port/transfer/status"
row "nginx, then fryer-server" "http://127.0.0.1:$nginx_port/transfer/status"
