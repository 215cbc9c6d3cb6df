#!/usr/bin/env bash
# Sets up everything, builds the debug preset and runs the whole test suite through CTest.
# Extra arguments go to ctest (for example: ./test.sh -R Save).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh

preset=${FERNIX_PRESET:-debug}
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
cmake --preset "$preset" -DFERNIX_WERROR=$werror >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset" -j "$(nproc)" "$@"
