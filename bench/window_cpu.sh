#!/usr/bin/env bash
# CPU time of the game's window against a bare SDL2 program (bench/bare_sdl.cpp) that draws
# the same number of sprites at the same frame-rate cap, both running side by side, each under
# its own virtual X server (Xvfb), over the same stretch of time.
#   bench/window_cpu.sh [SECONDS] [LEVEL_ARGS...]      (default: 10 s, level 1 or the corridor)
# The level stands still (no input). It is measured twice: as it runs (frames that look like
# the last one are not presented) and presenting every frame like the bare program.
# Environment: BUILD (default build/release).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD:-$root/build/release}"
game="$build/tarnhollow"
bare="$build/bench/bare_sdl"
seconds="${1:-10}"
shift || true
level=("$@")
if [ "${#level[@]}" -eq 0 ]; then
    if [ -f "$root/assets/Map/map1.json" ]; then
        level=(--level 1)
    else
        level=(--level-file "$root/tests/fixtures/play/corridor.json")
    fi
fi
for tool in Xvfb xvfb-run; do
    command -v "$tool" >/dev/null || { echo "window_cpu.sh: $tool is not installed" >&2; exit 1; }
done
[ -x "$game" ] && [ -x "$bare" ] || { echo "window_cpu.sh: build first ($build)" >&2; exit 1; }

work="$(mktemp -d)"
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
export SDL_AUDIODRIVER=dummy
tick="$(getconf CLK_TCK)"

# Sprites the level draws in a frame, as the window reports it when it closes.
xvfb-run -a -s "-screen 0 1280x800x24" "$game" "${level[@]}" --data-dir "$work/data" \
    --frames 120 >/dev/null 2>"$work/count.log"
sprites="$(sed -n 's/.* \([0-9]*\) in the last frame.*/\1/p' "$work/count.log" | tail -1)"
[ -n "$sprites" ] || { cat "$work/count.log" >&2; exit 1; }

start_x() {  # start_x NAME: an X server of its own; sets display_NAME and xpid_NAME
    rm -f "$work/$1.display"
    Xvfb -displayfd 9 -screen 0 1280x800x24 -nolisten tcp 9>"$work/$1.display" 2>/dev/null &
    local pid=$!
    pids+=("$pid")
    for _ in $(seq 100); do
        [ -s "$work/$1.display" ] && break
        sleep 0.05
    done
    printf -v "display_$1" ':%s' "$(head -1 "$work/$1.display")"
    printf -v "xpid_$1" '%s' "$pid"
}

cpu() {  # cpu PID: user + system time in clock ticks, all threads
    sed 's/^.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'
}

measure() {  # measure LABEL [ENV...]: the level and the bare program side by side
    local label="$1"
    shift
    start_x game
    start_x bare
    env DISPLAY="$display_game" "$@" "$game" "${level[@]}" --data-dir "$work/data" \
        >/dev/null 2>"$work/game.log" &
    local gpid=$!
    pids+=("$gpid")
    DISPLAY="$display_bare" "$bare" --sprites "$sprites" --assets "$root/assets" \
        >/dev/null 2>"$work/bare.log" &
    local bpid=$!
    pids+=("$bpid")
    sleep 2  # both have loaded and settled
    local g0 b0 gx0 bx0 g1 b1 gx1 bx1
    g0="$(cpu "$gpid")"; b0="$(cpu "$bpid")"; gx0="$(cpu "$xpid_game")"; bx0="$(cpu "$xpid_bare")"
    sleep "$seconds"
    g1="$(cpu "$gpid")"; b1="$(cpu "$bpid")"; gx1="$(cpu "$xpid_game")"; bx1="$(cpu "$xpid_bare")"
    kill "$gpid" "$bpid" "$xpid_game" "$xpid_bare" 2>/dev/null || true
    wait "$gpid" "$bpid" 2>/dev/null || true
    awk -v label="$label" -v s="$seconds" -v t="$tick" -v g=$((g1 - g0)) -v b=$((b1 - b0)) \
        -v gx=$((gx1 - gx0)) -v bx=$((bx1 - bx0)) 'BEGIN {
        printf "%-34s game %6.2f s (%5.1f%% of a core)  bare %6.2f s (%5.1f%%)  ratio %5.2f\n",
            label, g / t, 100 * g / t / s, b / t, 100 * b / t / s, (b > 0 ? g / b : 0)
        printf "%-34s with their X servers: game %6.2f s  bare %6.2f s  ratio %5.2f\n",
            "", (g + gx) / t, (b + bx) / t, (b + bx > 0 ? (g + gx) / (b + bx) : 0)
    }'
}

echo "level: ${level[*]}; $sprites sprites a frame; ${seconds} s at 60 frames a second"
measure "changed frames presented"
measure "every frame presented" TARNHOLLOW_PRESENT_EVERY_FRAME=1
