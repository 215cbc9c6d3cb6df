#!/usr/bin/env bash
# The game as a player runs it, online: by default it starts its own web service, connects and,
# with a ping every 60 s, pings twice in 130 s; --service-url refuses plain http to another machine.
set -euo pipefail
game=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

log=$("$game" --headless --seconds 130 --data-dir "$data")
connected=$(grep -c 'public/connection/new]] Request Response: {"connectionId"' <<<"$log" || true)
pings=$(grep -c '/ping]] Request Response: ' <<<"$log" || true)
errors=$(grep -c '^\[error\]' <<<"$log" || true)
[ "$connected" = 1 ] || { echo "connected $connected times"; exit 1; }
[ "$pings" = 2 ] || { echo "$pings pings answered, not 2"; exit 1; }
[ "$errors" = 0 ] || { grep '^\[error\]' <<<"$log"; exit 1; }
[ -f "$data/Fernix_Data/webservice.db" ] || { echo "no service data under the data folder"; exit 1; }

if out=$("$game" --headless --frames 1 --service-url http://games.example/api/ 2>&1); then
  echo "plain http to another machine was accepted"; exit 1
fi
grep -q -- '--service-url: Plain http reaches only this machine' <<<"$out" || { echo "$out"; exit 1; }
