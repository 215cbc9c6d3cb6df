#!/usr/bin/env bash
# Installs every Debian package that building, running and testing need.
# Idempotent: apt-get runs only when something is missing, so a warm machine pays nothing.
set -euo pipefail

packages=(
  build-essential g++ cmake ninja-build ccache pkg-config git
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  nlohmann-json3-dev libfmt-dev libglm-dev
  libcurl4-openssl-dev libcpp-httplib-dev libssl-dev zlib1g-dev libbrotli-dev xdg-utils
  libstb-dev fonts-dejavu-core libpugixml-dev libbullet-dev
  libsdl2-dev libepoxy-dev libimgui-dev xvfb libtweeny-dev
  libnotify-dev dunst dbus-daemon dbus-bin
  dpkg-dev desktop-file-utils appstream
  libsqlite3-dev libpq-dev postgresql curl
  npm chromium chromium-driver python3-selenium
  clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# Node.js and npm may come from elsewhere than Debian (new machines have Node.js 20): keep those.
if command -v npm >/dev/null; then
  filtered=()
  for p in "${missing[@]}"; do [ "$p" = npm ] || filtered+=("$p"); done
  missing=("${filtered[@]}")
fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -q
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The live-operations page's front-end packages, exactly as package-lock.json pins them.
web="$(dirname "$0")/../web"
if [ ! -f "$web/node_modules/.package-lock.json" ] || [ "$web/package-lock.json" -nt "$web/node_modules/.package-lock.json" ]; then
  npm ci --prefix "$web" --no-audit --no-fund
fi
