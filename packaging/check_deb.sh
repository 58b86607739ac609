#!/usr/bin/env bash
# Makes the Debian package from a built tree, installs it on this machine with dpkg, plays
# level 1's installed solution with the programs in /usr (the game and the headless one),
# takes a picture of the game started by its menu entry's command under a virtual X server,
# then removes the package and checks that nothing it brought is left behind. Needs root (or sudo) for dpkg.
#   packaging/check_deb.sh [BUILD_DIR] [PICTURE]
# PICTURE defaults to BUILD_DIR/menu-entry.png.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build/release}" && pwd)"
picture="${2:-$build/menu-entry.png}"
entry=/usr/share/applications/org.tarnhollow.Tarnhollow.desktop
sudo=""
[ "$(id -u)" = 0 ] || sudo="sudo"
fail() { echo "check_deb.sh: $*" >&2; exit 1; }

if dpkg-query -W -f='${Status}' tarnhollow 2>/dev/null | grep -q "install ok installed"; then
    fail "tarnhollow is installed on this machine already; remove it first (dpkg -r tarnhollow)"
fi
work="$(mktemp -d)"
installed=0
cleanup() {
    [ "$installed" = 0 ] || $sudo dpkg -r tarnhollow >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap cleanup EXIT

# The package, from the build's own install rules.
(cd "$build" && cpack -G DEB -B "$work/package" >"$work/cpack.log" 2>&1) ||
    { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb="$(ls "$work"/package/tarnhollow_*.deb)"
echo "check_deb.sh: $(basename "$deb"), $(du -k "$deb" | cut -f1) KiB"
dpkg-deb -f "$deb" Package Version Depends
# Every path the package holds, and which of them were here before it.
dpkg-deb -c "$deb" | awk '{print $6}' | sed -e 's|^\./|/|' -e 's|/$||' | grep -v '^$' >"$work/paths"
while read -r p; do [ ! -e "$p" ] || echo "$p"; done <"$work/paths" >"$work/before"

$sudo dpkg -i "$deb" >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log" >&2; fail "dpkg -i failed"; }
installed=1
[ "$(command -v tarnhollow)" = /usr/bin/tarnhollow ] || fail "tarnhollow is not /usr/bin/tarnhollow"

# The installed game, from a folder of its own, with a player's data folder of its own.
mkdir -p "$work/elsewhere" "$work/home"
player=(env -u TARNHOLLOW_ASSETS -u TARNHOLLOW_DATA_DIR HOME="$work/home" XDG_DATA_HOME="$work/home/data")
result="$(cd "$work/elsewhere" && "${player[@]}" tarnhollow --headless --level 1 \
    --replay /usr/share/doc/tarnhollow/solutions/map1.replay 2>"$work/run.log")" ||
    { cat "$work/run.log" >&2; fail "the installed game did not run"; }
echo "check_deb.sh: installed run: $result"
[[ "$result" == "result: won "* ]] || fail "level 1's solution did not win"
grep -q "Game data: /usr/share/tarnhollow (beside the program)" "$work/run.log" ||
    { cat "$work/run.log" >&2; fail "the installed game did not use /usr/share/tarnhollow"; }
[ -z "$(ls -A "$work/elsewhere")" ] || fail "the installed game wrote into its working folder"
# The program without a window, as the tools start it.
[ "$(command -v tarnhollow-headless)" = /usr/bin/tarnhollow-headless ] ||
    fail "tarnhollow-headless is not /usr/bin/tarnhollow-headless"
headless="$(cd "$work/elsewhere" && "${player[@]}" tarnhollow-headless --level 1 \
    --replay /usr/share/doc/tarnhollow/solutions/map1.replay 2>"$work/run.log")" ||
    { cat "$work/run.log" >&2; fail "the installed headless program did not run"; }
echo "check_deb.sh: installed headless run: $headless"
[ "$headless" = "$result" ] || fail "tarnhollow-headless gave '$headless', the game '$result'"
! ldd /usr/bin/tarnhollow-headless | grep -q SDL || fail "tarnhollow-headless loads SDL"
[ -z "$(ls -A "$work/elsewhere")" ] || fail "the installed headless program wrote into its working folder"

# The game as the menu starts it: the entry's command (its field codes left out), with a
# picture of frame 60 of the window.
[ -f "$entry" ] || fail "no menu entry $entry"
read -r -a command <<<"$(sed -n 's/^Exec=//p' "$entry" | sed 's/ %[a-zA-Z]//g')"
(cd "$work/elsewhere" && SDL_AUDIODRIVER=dummy "${player[@]}" \
    xvfb-run -a -s "-screen 0 1280x800x24" "${command[@]}" \
    --screenshot "$picture" --screenshot-frame 60 --frames 61 >/dev/null 2>"$work/window.log") ||
    { cat "$work/window.log" >&2; fail "the menu entry's command did not run"; }
python3 - "$picture" "$root/tools/art" <<'PY' || fail "the picture of the window looks blank"
import sys
sys.path.insert(0, sys.argv[2])
from pixelart import decode_png
canvas = decode_png(open(sys.argv[1], "rb").read())
colours = {p for p in canvas.px if p is not None}
print("check_deb.sh: menu entry's window %dx%d, %d colours: %s" % (canvas.w, canvas.h, len(colours), sys.argv[1]))
sys.exit(0 if len(colours) > 32 else 1)
PY

# Removed, the package leaves nothing of its own.
$sudo dpkg -r tarnhollow >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log" >&2; fail "dpkg -r failed"; }
installed=0
left="$(while read -r p; do [ ! -e "$p" ] || grep -qxF "$p" "$work/before" || echo "$p"; done <"$work/paths")"
[ -z "$left" ] || fail "left behind after dpkg -r: $left"
echo "check_deb.sh: removed, nothing left behind"
