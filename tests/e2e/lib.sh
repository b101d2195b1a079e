# Shared by the end-to-end scripts: a private X server, a scratch folder, and helpers that start
# the program and wait for its windows. Source it after setting `player`.
# Exit 77 (skipped) when the X tools are missing; ./build.sh test installs them.

for tool in Xvfb xdotool import convert; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed (./build.sh test installs it)"
        exit 77
    fi
done

work=$(mktemp -d)
xvfb_pid=""
player_pid=""
# On any failure, a fail() or a command stopped by `set -e`, the program's output and the X
# server's log are shown: without them a failed start cannot be told from a dead server.
show_logs() {
    [ -s "$work/player.log" ] && sed 's/^/  player: /' "$work/player.log" >&2
    [ -s "$work/xvfb.log" ] && sed 's/^/  X server: /' "$work/xvfb.log" >&2
    return 0
}
# Stops the X server, and kills it if it does not end within 5 s (a wedged server must not hold
# the test up until its timeout, which would lose the logs).
stop_server() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || return 0
    for _ in $(seq 50); do
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
}
finish() {
    local status=$?
    [ -n "$player_pid" ] && kill "$player_pid" 2>/dev/null || true
    stop_server
    [ "$status" -eq 0 ] || [ "$status" -eq 77 ] || show_logs
    rm -rf "$work"
}
trap finish EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# A private display, numbered by the server itself.
# -noreset: by default the server resets when its last client leaves and drops every client
# that connects meanwhile, so a program started just after the previous one quit could not
# connect. -audit 4 logs each client's arrival (with its pid) and departure.
Xvfb -displayfd 3 -noreset -audit 4 -screen 0 1280x1024x24 -nolisten tcp \
    3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
# A loaded machine can take seconds to start it.
for _ in $(seq 300); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
done
display=$(cat "$work/display")
[[ "$display" =~ ^[0-9]+$ ]] || fail "the X server did not start"
export DISPLAY=":$display"
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home"
mkdir -p "$XDG_CONFIG_HOME" "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb QT_STYLE_OVERRIDE=Fusion
unset QT_QPA_PLATFORMTHEME

# Waits for a visible window whose title matches the pattern; prints its id. The second argument
# is how many tenths of a second to wait (15 s unless given).
window() {
    local id
    for _ in $(seq "${2:-150}"); do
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
# Fails, with the server's log, when the X server has quit or no longer answers.
check_server() {
    if ! kill -0 "$xvfb_pid" 2>/dev/null; then
        local status=0
        wait "$xvfb_pid" || status=$?
        xvfb_pid=""
        fail "the X server on $DISPLAY has quit (status $status)"
    fi
    timeout 15 xdotool getdisplaygeometry >/dev/null 2>&1 ||
        fail "the X server on $DISPLAY does not answer"
}
start() {
    check_server
    "$player" "$@" >"$work/player.log" 2>&1 &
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
