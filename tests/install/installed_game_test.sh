#!/usr/bin/env bash
# installed_game_test.sh BUILD_DIR SOURCE_CONTENT BUILD_CONTENT
# Installs the build into a temporary DESTDIR under /usr and runs the installed game headless from
# an unrelated working folder. Where a private mount namespace is available (root, or user
# namespaces) the build tree's content folders are covered by empty ones, so the game can only find
# what was installed; either way the game must say it reads the installed content.
set -euo pipefail
build=$1 source_content=$2 build_content=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

DESTDIR="$work/root" cmake --install "$build" --prefix /usr --component game >/dev/null
share="$work/root/usr/share"
for file in bin/skatepark share/skatepark/content/settings share/skatepark/sprites share/skatepark/sounds \
            share/skatepark/fonts/DejaVuSans.ttf share/skatepark/web/admin/index.html share/applications/com.fernix.skatepark.desktop \
            share/metainfo/com.fernix.skatepark.metainfo.xml share/icons/hicolor/256x256/apps/skatepark.png; do
  [ -e "$work/root/usr/$file" ] || { echo "not installed: /usr/$file"; exit 1; }
done

mkdir -p "$work/elsewhere"
cd "$work/elsewhere"
game=("$work/root/usr/bin/skatepark" --headless --autoplay 1 --seconds 40 --data-dir "$work/data")
hide='mount -t tmpfs none "$1" && mount -t tmpfs none "$2" && shift 2 && exec "$@"'
if unshare -m true 2>/dev/null; then
  unshare -m sh -c "$hide" sh "$source_content" "$build_content" "${game[@]}" >"$work/log" 2>&1
elif unshare -rm true 2>/dev/null; then
  unshare -rm sh -c "$hide" sh "$source_content" "$build_content" "${game[@]}" >"$work/log" 2>&1
else
  echo "no private mount namespace here: the build tree's content stays visible"
  "${game[@]}" >"$work/log" 2>&1
fi

grep -F "Content from $share/skatepark/content" "$work/log" || { echo "did not read the installed content"; cat "$work/log"; exit 1; }
final=$(grep "Final state:" "$work/log") || { echo "the game did not finish"; tail -20 "$work/log"; exit 1; }
echo "$final"
if grep -q "\[error\]" "$work/log"; then grep "\[error\]" "$work/log"; exit 1; fi
# The bot lands every trick: the installed game played for real.
[[ $final =~ jumps\ ([0-9]+) ]] && [ "${BASH_REMATCH[1]}" -ge 3 ] || { echo "no tricks were played"; exit 1; }
[ -s "$work/data/Fernix_Data/Skatepark.data" ] || { echo "nothing saved"; exit 1; }
