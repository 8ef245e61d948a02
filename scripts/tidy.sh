#!/usr/bin/env bash
# Runs clang-tidy over the given files, or over the whole game and its tools.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

scripts/install-packages.sh game develop
cmake --preset release -DCRYSTALWATCH_DEVELOP=ON >/dev/null
(($# > 0)) || set -- src tools
find "$@" -name '*.cpp' -print0 | xargs -0 -n 4 -P "$(nproc)" clang-tidy-16 -p build/release --quiet 2>&1 |
    { grep -v 'warnings\? generated' || true; }
