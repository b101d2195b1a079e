#!/usr/bin/env bash
# Drives the real program in a private X server: start it with a puzzle, pick a clue, type an
# answer, quit and save through the save prompt and the save dialog, start again with the saved
# file, and check the saved bytes and that the grid shows the typed cells.
#   SaveAndReopen.sh <quorlin-player> <fixture folder>
# Exit 77 (skipped) when the X tools are missing; ./build.sh test installs them.
set -euo pipefail

player=$1
fixtures=$2
source "$(dirname "$0")/lib.sh"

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
