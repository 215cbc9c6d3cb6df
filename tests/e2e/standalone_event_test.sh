#!/usr/bin/env bash
# The operator's way: a standalone service, the admin API switching the winter event on, and the
# next start of the game, pointed at that service, receiving the event that dresses its plaza.
set -euo pipefail
game=$1
service=$2
work=$(mktemp -d)
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

FERNIX_ADMIN_USER=operator FERNIX_ADMIN_PASSWORD=test-only-password \
  "$service" --listen 127.0.0.1:0 --db "sqlite:$work/service.db" --game skatepark >"$work/service.log" 2>&1 &
pid=$!
for _ in $(seq 200); do grep -q 'listening on' "$work/service.log" && break; sleep 0.05; done
api=$(grep -o 'http://127.0.0.1:[0-9]*/api/' "$work/service.log" | head -1)
[ -n "$api" ] || { cat "$work/service.log"; exit 1; }

winter() { grep -c '"EventIdentifier":"winter"' <<<"$1" || true; }

before=$("$game" --headless --seconds 2 --data-dir "$work/player" --service-url "$api")
[ "$(winter "$before")" = 0 ] || { echo "winter before it was switched on"; exit 1; }

status=$(curl -s -o "$work/admin.json" -w '%{http_code}' -u operator:test-only-password \
  -H 'Content-Type: application/json' -d '{"identifier": "winter", "active": true}' "${api}admin/games/skatepark/events")
[ "$status" = 200 ] || [ "$status" = 201 ] || { echo "admin API: $status $(cat "$work/admin.json")"; exit 1; }

after=$("$game" --headless --seconds 2 --data-dir "$work/player" --service-url "$api")
[ "$(winter "$after")" = 1 ] || { echo "no winter event at the next start"; grep Webservice <<<"$after"; exit 1; }
! grep -q '^\[error\]' <<<"$after$before" || { grep '^\[error\]' <<<"$after$before"; exit 1; }
