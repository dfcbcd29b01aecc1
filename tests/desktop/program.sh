#!/usr/bin/env bash
# Checks how the desktop program starts, refuses to start, and ends. Argument: the program.
set -euo pipefail
program=$1
scratch=$(mktemp -d)
running=
trap '[[ -z $running ]] || kill -KILL $running; rm -rf "$scratch"' EXIT
cd "$scratch"

fail() { echo "FAILED: $*" >&2; exit 1; }
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER "${!XDG_@}"
export HOME=$scratch SDL_AUDIODRIVER=dummy

"$program" --help >out && grep -q -- --export-dir out || fail "--help"
"$program" --version >out && grep -q '^Quendrow [0-9]' out || fail "--version"

# refuses <what the one line must say> <command>...
refuses() {
    ! env "${@:2}" >out 2>errors || fail "accepted: ${*:2}"
    [[ $(wc -l <errors) == 1 && ! -s out ]] && grep -q -- "^quendrow: .*$1" errors || fail "${*:2} said: $(<errors)"
}
touch file
refuses --colour "$program" --colour
refuses 'tv not in' "$program" --device tv
# With a graphics card and no desktop the program would rightly open on the console.
[[ -e /dev/dri ]] || refuses 'no display' "$program"
export SDL_VIDEODRIVER=offscreen
refuses 'no OpenGL' SDL_VIDEODRIVER=dummy "$program"
refuses 'no assets in nowhere' "$program" --assets nowhere
refuses "cannot create the data folder .*/file/data" "$program" --data-dir file/data
[[ ! -e .local/share/quendrow ]] || fail "a refused start left a data folder"

# With no sound device it still reaches the menu, which makes the registry, and a signal ends it in good order.
for run in TERM:pad9 INT:phone; do
    signal=${run%:*} device=${run#*:}
    data=.local/share/quendrow/$device
    # A shell's background jobs ignore SIGINT unless told otherwise.
    env --default-signal=INT SDL_AUDIODRIVER=none "$program" --device "$device" 2>errors &
    running=$!
    until [[ -e $data/savedb.sqlite ]]; do
        kill -0 $running || fail "it stopped by itself: $(<errors)"
        sleep 0.1
    done
    kill -s "$signal" $running
    wait $running || fail "SIG$signal gave $?: $(<errors)"
    running=
    grep -q isdbmaked "$data/settings.plist" || fail "SIG$signal lost the settings"
    grep -q 'no sound device' errors || fail "the silence was not explained"
done
