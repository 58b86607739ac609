#!/usr/bin/env bash
# Takes the pictures that software centres show for the game (packaging/screenshots/, named in
# the AppStream metadata) from the game's own window under a virtual X server:
#   packaging/make_screenshots.sh [OUTPUT_DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
game="${TARNHOLLOW:-$root/build/release/tarnhollow}"
out="${1:-$root/packaging/screenshots}"
command -v xvfb-run >/dev/null || { echo "make_screenshots.sh: xvfb-run is not installed" >&2; exit 1; }
[ -x "$game" ] || { echo "make_screenshots.sh: build the game first ($game)" >&2; exit 1; }
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

shoot() {  # shoot NAME FRAME GAME_ARGS...
    local name="$1" frame="$2"; shift 2
    SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x800x24" \
        "$game" --data-dir "$work/data" --seed 1 --lang en --window 1280x800 \
        --screenshot "$out/$name.png" --screenshot-frame "$frame" --frames "$((frame + 1))" "$@" \
        > /dev/null 2> "$work/$name.log" || { cat "$work/$name.log" >&2; exit 1; }
    echo "$out/$name.png"
}

shoot main-menu 30
# Half way through the recorded solutions: the hero on the move.
shoot level-1 120 --level 1 --replay "$root/levels/solutions/map1.replay"
shoot level-12 400 --level 12 --replay "$root/levels/solutions/map12.replay"
shoot editor 30 --editor --level 7
