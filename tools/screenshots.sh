#!/usr/bin/env bash
# Pictures of a level as the window shows it, taken under a virtual X server (Xvfb):
#   tools/screenshots.sh [OUTPUT_DIR] [LEVEL_ARGS...]
# e.g. tools/screenshots.sh shots --level 1   (default: the corridor test level)
# Writes start.png (the level as it opens), moving.png (walking right), mapview.png (the map
# viewing mode panning right) and letterbox.png (a 1920x1080 window: bars at the sides).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
game="${TARNHOLLOW:-$root/build/release/tarnhollow}"
out="${1:-screenshots}"
shift || true
level=("$@")
[ "${#level[@]}" -gt 0 ] || level=(--level-file "$root/tests/fixtures/play/corridor.json")
command -v xvfb-run >/dev/null || { echo "screenshots.sh: xvfb-run is not installed" >&2; exit 1; }
[ -x "$game" ] || { echo "screenshots.sh: build the game first ($game)" >&2; exit 1; }
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

replay() {  # replay FILE STEP...
    local file="$1"; shift
    { echo "tarnhollow-replay 1"; echo "frame-time 0.016666668"; echo "seed 1"
      printf '%s\n' "$@"; } > "$file"
}

shoot() {  # shoot NAME FRAME [EXTRA_ARGS...]
    local name="$1" frame="$2"; shift 2
    SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1920x1080x24" \
        "$game" "${level[@]}" --data-dir "$work/data" --seed 1 \
        --screenshot "$out/$name.png" --screenshot-frame "$frame" --frames "$((frame + 1))" "$@" \
        > /dev/null 2> "$work/$name.log" || { cat "$work/$name.log" >&2; exit 1; }
    echo "$out/$name.png"
}

replay "$work/walk.replay" "5 press Right"
replay "$work/map.replay" "5 click MapView" "10 press Right"
shoot start 30
shoot moving 30 --replay "$work/walk.replay"
shoot mapview 70 --replay "$work/map.replay"
shoot letterbox 30 --window 1920x1080
