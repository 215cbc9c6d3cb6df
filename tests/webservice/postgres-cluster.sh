#!/usr/bin/env bash
# A throw-away PostgreSQL cluster for the web-service tests, on a unix socket in its own folder.
#   postgres-cluster.sh start DIR PORT   (a fresh cluster; a stale one in DIR is removed first)
#   postgres-cluster.sh stop DIR
# Without the server binaries it says so and succeeds: the tests that need it then skip.
# The server refuses to run as root, so as root it runs as the postgres user.
set -euo pipefail
action=$1 dir=$2 port=${3:-54329}
bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1 || true)
if [ -z "$bin" ] || [ ! -x "$bin/initdb" ]; then
  echo "PostgreSQL server binaries not found (install the postgresql package): PostgreSQL tests skip"
  exit 0
fi
as_owner=()
[ "$(id -u)" -eq 0 ] && as_owner=(runuser -u postgres --)

stop() {
  [ -f "$dir/postmaster.pid" ] && "${as_owner[@]}" "$bin/pg_ctl" -D "$dir" -m fast -w stop >/dev/null || true
}

case $action in
  start)
    stop
    rm -rf "$dir"
    mkdir -p "$dir"
    [ "$(id -u)" -eq 0 ] && chown postgres "$dir"
    "${as_owner[@]}" "$bin/initdb" -D "$dir" -A trust -U fernix >"$dir.initdb.log" 2>&1 ||
      { cat "$dir.initdb.log"; exit 1; }
    "${as_owner[@]}" "$bin/pg_ctl" -D "$dir" -l "$dir/log" -w \
      -o "-k $dir -p $port -c listen_addresses='' -c fsync=off -c max_connections=200" start >/dev/null ||
      { cat "$dir/log"; exit 1; }
    echo "PostgreSQL running on $dir port $port";;
  stop)
    stop
    rm -rf "$dir" "$dir.initdb.log";;
  *) echo "usage: $0 start|stop DIR [PORT]" >&2; exit 2;;
esac
