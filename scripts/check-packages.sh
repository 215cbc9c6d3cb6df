#!/usr/bin/env bash
# Builds the Debian packages from a release build folder and checks that each holds what a player
# or an operator needs. Usage: scripts/check-packages.sh [BUILD_DIR] (default build/release).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
(cd "$build" && cpack -G DEB >/dev/null 2>&1) || { echo "cpack failed in $build"; exit 1; }

check() {  # check PACKAGE PATH...
  local deb listing
  deb=$(ls "$build"/"$1"_*.deb)
  listing=$(dpkg-deb -c "$deb" | awk '{print $6}')
  shift
  for path in "$@"; do
    grep -qx "\./$path" <<<"$listing" || { echo "$deb lacks /$path"; exit 1; }
  done
  echo "$deb: $(wc -l <<<"$listing") entries, depends: $(dpkg-deb -f "$deb" Depends)"
}

check skatepark usr/bin/skatepark usr/share/skatepark/content/settings/Fernix.GameSettings.ApplicationData.json \
  usr/share/skatepark/sprites/Panel.png usr/share/skatepark/sounds/Coin.wav usr/share/skatepark/fonts/DejaVuSans.ttf \
  usr/share/applications/com.fernix.skatepark.desktop usr/share/metainfo/com.fernix.skatepark.metainfo.xml \
  usr/share/icons/hicolor/48x48/apps/skatepark.png usr/share/icons/hicolor/256x256/apps/skatepark.png \
  usr/share/skatepark/web/admin/index.html usr/share/skatepark/web/node_modules/chart.js/dist/chart.umd.js
check fernix-webservice usr/bin/fernix-webservice usr/lib/systemd/system/fernix-webservice.service \
  etc/fernix-webservice/webservice.conf usr/share/fernix-webservice/web/admin/index.html \
  usr/share/fernix-webservice/web/node_modules/chart.js/dist/chart.umd.js
for script in postinst prerm postrm conffiles; do
  dpkg-deb -I "$(ls "$build"/fernix-webservice_*.deb)" "$script" >/dev/null || { echo "fernix-webservice lacks its $script"; exit 1; }
done

# The menu entry and the software-centre metadata as the desktop's own tools read them.
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$(ls "$build"/skatepark_*.deb)" "$unpacked"
desktop-file-validate "$unpacked/usr/share/applications/com.fernix.skatepark.desktop"
appstreamcli validate --no-net --pedantic "$unpacked/usr/share/metainfo/com.fernix.skatepark.metainfo.xml" >/dev/null
