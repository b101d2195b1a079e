#!/usr/bin/env bash
# Drives the real program under a file-size limit (ulimit -f) that it did not ask for, with the
# signal that a write past the limit raises left at its default, which ends a process: Save of
# a progress file larger than the limit must fail with a box, leave the old file as it was, and
# leave the program running, so that it still quits normally.
#   FileSizeLimit.sh <quorlin-player> <fixture folder>
# Exit 77 (skipped) when the X tools are missing; ./build.sh test installs them.
set -euo pipefail

player=$1
fixtures=$2
source "$(dirname "$0")/lib.sh"

# SIGXFSZ is signal 25: a caller that ignores it would hide what this test looks for.
sig_ignored=$(awk '/^SigIgn:/ { print $2 }' /proc/self/status)
if (( (16#$sig_ignored >> 24) & 1 )); then
    echo "SKIP: SIGXFSZ is ignored by whatever started this test"
    exit 77
fi

# A progress file of more than one 1,024-byte block: its author line is 2,000 letters long.
long=$(printf 'A%.0s' $(seq 2000))
progress="$work/Long.qlptext"
sed "7s/.*/$long\r/" "$fixtures/Expected.qlptext" >"$progress"
cp "$progress" "$work/before.qlptext"
[ "$(wc -c <"$progress")" -gt 1024 ] || fail "the progress file is not larger than the limit"

# The program may write no file past 1,024 bytes.
check_server
(
    ulimit -f 1
    exec "$player" "$progress"
) >"$work/player.log" 2>&1 &
player_pid=$!
main=$(window '^Crossword Quorlin Player V7 - Long\.qlptext$') || fail "no window for the puzzle"
xdotool windowfocus --sync "$main"
sleep 0.5

# A letter makes the puzzle unsaved; Ctrl+S saves it in place, past the limit.
xdotool type --delay 80 c
sleep 0.3
xdotool key ctrl+s
box=$(new_window "$main") || {
    kill -0 "$player_pid" 2>/dev/null || fail "the program ended on the save past the limit"
    fail "no box after the save past the limit"
}
kill -0 "$player_pid" 2>/dev/null || fail "the program ended on the save past the limit"
cmp "$progress" "$work/before.qlptext" || fail "the failed save changed the progress file"

# The box is closed, and the program quits without saving through its save prompt.
xdotool windowfocus --sync "$box"
xdotool key Return
sleep 0.3
xdotool windowfocus --sync "$main"
xdotool key ctrl+q
prompt=$(new_window "$main") || fail "no save prompt"
xdotool windowfocus --sync "$prompt"
xdotool key alt+d
wait_for_end
cmp "$progress" "$work/before.qlptext" || fail "the progress file changed"
echo "PASS: the save past the limit failed with a box; the program went on and quit"
