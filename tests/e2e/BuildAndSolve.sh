#!/usr/bin/env bash
# Drives the real program in a private X server: New, Create with the window's defaults on the
# English word database, type letters into the built puzzle, Save As, start the program again
# with the saved file, and check the saved layout with the layout checker.
#   BuildAndSolve.sh <quorlin-player> <checklayout>
# Exit 77 (skipped) when the X tools or the English word database are missing.
set -euo pipefail

player=$1
checklayout=$2
if [ ! -f "$(dirname "$player")/resources/Dictionary_English_Crypto.sqlite" ]; then
    echo "SKIP: the English word database was not built"
    exit 77
fi
source "$(dirname "$0")/lib.sh"

saved="$work/Built.qlptext"

# First run: an empty window; New is the toolbar's first item, under the menu bar.
start
main=$(window '^Crossword Quorlin') || fail "no main window"
xdotool windowfocus --sync "$main"
sleep 0.5
options=""
for y in 45 55 65 75; do
    xdotool mousemove --window "$main" 30 "$y" click 1
    options=$(window '^Dictionary Search Options$' 30) && break
done
[ -n "$options" ] || fail "New did not open the Dictionary Search Options window"
xdotool windowfocus --sync "$options"
sleep 0.3
# Create Crossword is the default button: the defaults (30 words, any length, English).
xdotool key Return
for _ in $(seq 150); do
    xdotool search --onlyvisible --name '^Dictionary Search Options$' >/dev/null 2>&1 || break
    sleep 0.1
done
xdotool search --onlyvisible --name '^Dictionary Search Options$' >/dev/null 2>&1 &&
    fail "the window stayed open after Create"
main=$(window '^Crossword Quorlin Player V7$') || fail "no untitled puzzle after Create"
xdotool windowfocus --sync "$main"
sleep 0.5
before=$(typed_pixels "$work/before.png")
[ "$before" -eq 0 ] || fail "cells look typed before anything was typed ($before pixels)"

# The first Across clue is selected: type into it.
xdotool type --delay 80 abc
sleep 0.3
typed=$(typed_pixels "$work/typed.png")
[ "$typed" -ge 100 ] || fail "typed letters do not show in the built puzzle ($typed pixels)"

# Save As, then quit: nothing is left to ask about.
xdotool key ctrl+shift+s
dialog=$(new_window "$main") || fail "no Save As dialog"
xdotool windowfocus --sync "$dialog"
sleep 0.3
xdotool key ctrl+a
xdotool type --delay 20 "$saved"
xdotool key Return
for _ in $(seq 100); do [ -f "$saved" ] && break; sleep 0.1; done
[ -f "$saved" ] || fail "Save As wrote nothing at $saved"
# The success notice closes by itself.
sleep 2.5
xdotool windowfocus --sync "$main"
xdotool key ctrl+q
wait_for_end

"$checklayout" "$saved" || fail "the saved layout does not pass the layout checker"

# Second run: the saved puzzle opens with the typed cells.
start "$saved"
main=$(window '^Crossword Quorlin Player V7 - Built\.qlptext$') || fail "no window for the saved file"
xdotool windowfocus --sync "$main"
sleep 0.5
after=$(typed_pixels "$work/after.png")
[ "$after" -ge 100 ] || fail "the typed cells do not show after reopening ($after pixels)"
xdotool key ctrl+q
wait_for_end
echo "PASS: built, typed, saved $(wc -c <"$saved") bytes, layout sound, reopened ($after pixels)"
