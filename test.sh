#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests. Needs no display and no sound device.
# With CRYSTALWATCH_WERROR=ON in the environment, warnings are errors.
set -euo pipefail

usage="usage: test.sh [--sanitize]    --sanitize: under ASan and UBSan, in build/sanitize"
case "$*" in
    "") preset=release ;;
    --sanitize) preset=sanitize ;;
    -h | --help) echo "$usage" && exit 0 ;;
    *) echo "$usage" >&2 && exit 2 ;;
esac

cd "$(dirname "$(readlink -f "$0")")"
scripts/install-packages.sh game develop
cmake --preset "$preset" -DCRYSTALWATCH_DEVELOP=ON ${CRYSTALWATCH_WERROR:+"-DCRYSTALWATCH_WERROR=$CRYSTALWATCH_WERROR"}
cmake --build "build/$preset"
ctest --test-dir "build/$preset" --parallel "$(nproc)" --output-on-failure --no-tests=error
