#!/usr/bin/env bash
# Sets up everything, builds the release preset and runs the game; arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
exec build/release/apps/skatepark/skatepark "$@"
