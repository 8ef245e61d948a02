#!/usr/bin/env bash
# Installs what the game needs, builds it and starts it. Options go to the game: try --help.
set -euo pipefail

root="$(dirname "$(readlink -f "$0")")"
build="$root/build/release"
no_window=3 # The game's exit status when it cannot open a window.

"$root/scripts/install-packages.sh" game
# A folder that test.sh has configured stays as it is.
[[ -f "$build/build.ninja" ]] || cmake -S "$root" --preset release -DCRYSTALWATCH_DEVELOP=OFF >&2
cmake --build "$build" --target crystalwatch >&2

if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
    exec "$build/crystalwatch" "$@"
fi

# The game may still have something to say, or find a screen without a desktop.
status=0
"$build/crystalwatch" "$@" || status=$?
((status == no_window)) || exit "$status"

# The tour takes the game's --seed and --assets. It plays saves of its own, so it must not be given the
# player's --save-dir, whose progress it would write over.
tour_options=()
unused=()
while (($# > 0)); do
    case "$1" in
        --seed | --assets) tour_options+=("$1" "${2:-}") && shift $(($# > 1 ? 2 : 1)) ;;
        --seed=* | --assets=*) tour_options+=("$1") && shift ;;
        --save-dir | --build-type) unused+=("$1 ${2:-}") && shift $(($# > 1 ? 2 : 1)) ;;
        *) unused+=("$1") && shift ;;
    esac
done

pictures="$root/build/tour"
echo "There is no display to play on, so the game will take pictures of itself instead." >&2
for option in "${unused[@]}"; do
    case "$option" in
        --save-dir*) echo "Not used for the pictures: $option (the pictures are taken from saves of their own)." >&2 ;;
        *) echo "Not used for the pictures: $option" >&2 ;;
    esac
done
cmake --build "$build" --target playtest >&2
"$build/playtest" tour --out "$pictures" "${tour_options[@]}"
echo "The pictures are in $pictures"
