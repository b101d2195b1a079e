#!/usr/bin/env bash
# Drives the real program in a private X server: start it with a puzzle, pick a clue, type an
# answer, quit and save through the save prompt and the save dialog, start again with the saved
# file, and check the saved bytes and that the grid shows the typed cells.
#   SaveAndReopen.sh <quorlin-player> <fixture folder>
# Exit 77 (skipped) when the X tools are missing; ./build.sh test installs them.
set -euo pipefail

player=$1
fixtures=$2
for tool in Xvfb xdotool import convert; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed (./build.sh test installs it)"
        exit 77
    fi
done

work=$(mktemp -d)
xvfb_pid=""
player_pid=""
finish() {
    [ -n "$player_pid" ] && kill "$player_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT
fail() {
    echo "FAIL: $*" >&2
    [ -f "$work/player.log" ] && sed 's/^/  player: /' "$work/player.log" >&2
    exit 1
}

# A private display, numbered by the server itself.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home"
mkdir -p "$XDG_CONFIG_HOME" "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb QT_STYLE_OVERRIDE=Fusion
unset QT_QPA_PLATFORMTHEME

# Waits for a visible window whose title matches the pattern; prints its id.
window() {
    local id
    for _ in $(seq 150); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -1) || true
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}
# Waits for a visible window that is not one of the ids given; prints its id. Boxes may have no
# title, so windows are listed by class.
new_window() {
    local id
    for _ in $(seq 150); do
        for id in $(xdotool search --onlyvisible --class '.' 2>/dev/null); do
            case " $* " in *" $id "*) ;; *) echo "$id"; return 0 ;; esac
        done
        sleep 0.1
    done
    return 1
}
# Pixels of the colour that marks a cell the player filled in.
typed_pixels() {
    import -window root "$1"
    convert "$1" -fill black +opaque 'rgb(252,209,65)' -fill white -opaque 'rgb(252,209,65)' \
        -format '%[fx:round(mean*w*h)]' info:
}
start() {
    "$player" "$1" >"$work/player.log" 2>&1 &
    player_pid=$!
}
wait_for_end() {
    for _ in $(seq 150); do
        kill -0 "$player_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$player_pid" 2>/dev/null && fail "the program did not quit"
    local status=0
    wait "$player_pid" || status=$?
    player_pid=""
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
}

cp "$fixtures/Sample.qlwtext" "$work/Sample.qlwtext"
saved="$work/Solved.qlptext"

# First run: the puzzle given on the command line opens with 1 Across selected.
start "$work/Sample.qlwtext"
main=$(window '^Crossword Quorlin Player V7 - Sample\.qlwtext$') || fail "no window for the puzzle"
xdotool windowfocus --sync "$main"
sleep 0.5
before=$(typed_pixels "$work/before.png")
[ "$before" -eq 0 ] || fail "cells look typed before anything was typed ($before pixels)"

# Tab to the Down list (1 Down), Down arrow to 2 Down, then type its answer.
xdotool key --delay 100 Tab Down
xdotool type --delay 80 tea
sleep 0.3

# Quit; the save prompt asks; Save opens the save dialog, as the puzzle is no progress file.
xdotool key ctrl+q
prompt=$(new_window "$main") || fail "no save prompt"
xdotool windowfocus --sync "$prompt"
xdotool key alt+s
dialog=$(new_window "$main" "$prompt") || fail "no save dialog"
xdotool windowfocus --sync "$dialog"
sleep 0.3
xdotool key ctrl+a
xdotool type --delay 20 "$saved"
xdotool key Return
wait_for_end

[ -f "$saved" ] || fail "nothing was saved at $saved"
cmp "$saved" "$fixtures/Expected.qlptext" || {
    diff <(tr -d '\r' <"$fixtures/Expected.qlptext") <(tr -d '\r' <"$saved") >&2 || true
    fail "the saved file differs from the expected progress file"
}

# Second run: the saved progress shows the three typed cells.
start "$saved"
main=$(window '^Crossword Quorlin Player V7 - Solved\.qlptext$') || fail "no window for the saved file"
xdotool windowfocus --sync "$main"
sleep 0.5
after=$(typed_pixels "$work/after.png")
[ "$after" -ge 300 ] || fail "the typed cells do not show after reopening ($after pixels)"
xdotool key ctrl+q
wait_for_end
echo "PASS: saved $(wc -c <"$saved") bytes; typed cells show ($after pixels)"
