#!/usr/bin/env bash
# Load on the maker's server over loopback with wrk: "/gettime" and the ticker file through
# nginx (the deployment's own configuration, one worker) and through fryer-server, at 1, 64 and
# 512 connections; then fryer-server's resident memory before and after 100,000 requests for
# random paths and 1,000 slow connections. Prints Markdown tables. Bounded: every wrk run
# lasts DURATION seconds (default 5), the random paths at most 120 s.
#   bench/server/load.sh [path/to/fryer-server]
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$(pwd)
server_binary=${1:-$root/build/default/server/fryer-server}
duration=${DURATION:-5}
nginx_binary=/usr/sbin/nginx
for tool in wrk "$nginx_binary" "$server_binary" python3; do
  command -v "$tool" >/dev/null || { echo "load.sh: $tool is missing" >&2; exit 1; }
done

scratch=$(mktemp -d /tmp/fryer_load_XXXXXX)
chmod 755 "$scratch"
nginx_pid= server_pid=
finish() {
  [ -n "$nginx_pid" ] && kill -QUIT "$nginx_pid" 2>/dev/null && wait "$nginx_pid" 2>/dev/null
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
  rm -rf "$scratch"
}
trap finish EXIT

free_port() {
  python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

wait_for() {
  for _ in $(seq 100); do
    curl -fso /dev/null "$1" && return 0
    sleep 0.1
  done
  echo "load.sh: nothing answers at $1" >&2
  exit 1
}

start_nginx() {
  local port=$1 prefix=$scratch/nginx
  mkdir -p "$prefix"/{logs,run,tmp}
  cp -r server/content "$prefix/content"
  mkdir -p "$prefix/web"
  chmod -R a+rX "$prefix"
  sed -e "s/^worker_processes .*/worker_processes 1;/" \
      -e "s/listen [^;]*;/listen 127.0.0.1:$port;/" \
      -e "s|set \$public_base \"[^\"]*\";|set \$public_base \"http://127.0.0.1:$port\";|" \
      deploy/nginx.conf | { echo "daemon off;"; cat; } >"$prefix/nginx.conf"
  "$nginx_binary" -p "$prefix/" -c "$prefix/nginx.conf" -e "$prefix/logs/startup.log" &
  nginx_pid=$!
  wait_for "http://127.0.0.1:$port/gettime"
}

start_server() {
  local port=$1
  "$server_binary" --host 127.0.0.1 --port "$port" >"$scratch/server.log" 2>&1 &
  server_pid=$!
  wait_for "http://127.0.0.1:$port/gettime"
}

# One wrk run: prints "requests per second | p99 latency".
measure() {
  local url=$1 connections=$2 threads=2
  [ "$connections" -lt 2 ] && threads=1
  wrk -t "$threads" -c "$connections" -d "${duration}s" --latency "$url" |
    awk '/Requests\/sec/ { rps = $2 } $1 == "99%" { p99 = $2 } END { printf "%.0f | %s", rps, p99 }'
}

resident_kib() { awk '/^VmRSS/ { print $2 }' "/proc/$1/status"; }

nginx_port=$(free_port)
server_port=$(free_port)
start_nginx "$nginx_port"
start_server "$server_port"

echo "Load average at the start: $(cut -d ' ' -f 1-3 /proc/loadavg); ${duration} s per run"
echo
echo "| Server | Path | Connections | Requests/s | p99 latency |"
echo "|---|---|---|---|---|"
for target in "nginx (1 worker):$nginx_port" "fryer-server:$server_port"; do
  for path in /gettime /telop_android.txt; do
    for connections in 1 64 512; do
      echo "| ${target%%:*} | $path | $connections | $(measure "http://127.0.0.1:${target##*:}$path" "$connections") |"
    done
  done
done

# 100,000 requests, each for a path of its own, then 1,000 clients that dribble a header.
before=$(resident_kib "$server_pid")
cat >"$scratch/random_paths.lua" <<'LUA'
local answered, limit = 0, 50000
request = function()
  return wrk.format("GET", "/random/" .. math.random(1, 1e9) .. "/" .. string.rep("p", 200))
end
response = function()
  answered = answered + 1
  if answered >= limit then wrk.thread:stop() end
end
LUA
wrk -t 2 -c 64 -d 120s -s "$scratch/random_paths.lua" "http://127.0.0.1:$server_port" >/dev/null
after_paths=$(resident_kib "$server_pid")
python3 - "$server_port" <<'PY'
import socket, sys, time
port = int(sys.argv[1])
clients = []
for _ in range(1000):
    s = socket.create_connection(("127.0.0.1", port))
    s.sendall(b"GET /gettime HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ")
    clients.append(s)
end = time.time() + 10
while time.time() < end:
    for s in clients:
        try:
            s.send(b"s")
        except OSError:
            pass
    time.sleep(0.5)
for s in clients:
    s.close()
PY
after_slow=$(resident_kib "$server_pid")
curl -fso /dev/null "http://127.0.0.1:$server_port/gettime" || echo "load.sh: fryer-server stopped answering" >&2
echo
echo "| fryer-server resident memory | KiB |"
echo "|---|---|"
echo "| at the start (after the runs above) | $before |"
echo "| after 100,000 requests for random paths | $after_paths |"
echo "| after 1,000 slow connections for 10 s | $after_slow |"
echo "| growth | $((after_slow - before)) |"
echo
echo "Load average at the end: $(cut -d ' ' -f 1-3 /proc/loadavg)"
