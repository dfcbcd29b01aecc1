#!/usr/bin/env bash
# The real program in a real window: with mouse events alone it colours a picture, saves it, finds it in the
# gallery and exports it. Every step waits for what the screen shows, never for a time. Argument: the program.
set -euo pipefail
program=$1
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
cd "$scratch"
touch display printed errors

# The window has no frame and is centred, so the screen's margin is all there is round the design area.
width=768 height=1024 margin=50
bar=23565c galleryButton=6fcbc0 red=ff3a58

fail() { echo "FAILED: $*" >&2; cat errors >&2; exit 1; }

await() {
    local deadline=$((SECONDS + 60))
    until "${@:2}"; do
        ((SECONDS < deadline)) || fail "waited in vain for $1"
        sleep 0.05
    done
}

# Places are in design units from the bottom left. Xvfb keeps the screen in a file that ends with the pixels.
shows() {
    local side=$((width + 2 * margin))
    local fromEnd=$((4 * (($2 + margin + 1) * side - $1 - margin)))
    [[ $(od -An -tx4 -N4 -j $(($(stat -c%s Xvfb_screen0) - fromEnd)) Xvfb_screen0) == *"$3" ]]
}
point() { xdotool mousemove $(($1 + margin)) $((height - 1 - $2 + margin)); }
click() { point "$1" "$2"; xdotool click 1; }

menuIsUp() { shows 658 86 $galleryButton; }
listIsUp() { shows 10 10 $bar && ! shows 10 1000 $bar; }
bothBarsAreUp() { shows 10 10 $bar && shows 10 1000 $bar; }

Xvfb -displayfd 3 -fbdir . -nolisten tcp -screen 0 $((width + 2 * margin))x$((height + 2 * margin))x24 3>display 2>/dev/null &
await "the display" test -s display
export DISPLAY=:$(<display) SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
# Otherwise D-Bus tries to launch a bus for this display, and leaks in the attempt.
export DBUS_SESSION_BUS_ADDRESS=disabled:
"$program" --data-dir data --export-dir exports >printed 2>errors &
app=$!

await "the menu" menuIsUp
xdotool search --name '^Quendrow$' >/dev/null || fail "no window has the app's name"
click 658 160 # Play
await "the list" listIsUp
click 382 880 # The first picture
await "the colouring scene" bothBarsAreUp

click 106 81  # Red
click 627 85  # The tools
click 728 170 # The bucket
click 20 900  # The backdrop
await "the paint" shows 20 900 $red
click 490 25  # Save
click 297 466 # Yes
await "the saved files" test -e data/scimage000001.png
await "the end of the save" bothBarsAreUp
[[ $(sqlite3 data/savedb.sqlite 'select ID, itype, inumber, ifnumber from dbDrell') == '1|2|1|1' ]] || fail "the row"

click 74 25 # Back
await "the list again" listIsUp
click 384 35 # Home
await "the menu again" menuIsUp
click 658 55 # Gallery
await "the thumbnail" shows 70 885 $red
click 152 799
await "the picture at full size" shows 3 910 $red
click 476 35 # Share
await "the exported path" test -s printed

exported=$(<printed)
[[ $exported == "$(pwd -P)"/exports/Quendrow/Talvish*0001.png ]] || fail "it printed $exported"
cmp "$exported" data/vdscreenshot.png || fail "the export differs from the screenshot"
[[ $(od -An -tu4 --endian=big -j16 -N8 "$exported" | xargs) == '768 804' ]] || fail "the export's size"

kill $app
wait $app || fail "it ended with status $?"
! grep '^ERROR' errors >/dev/null || fail "it complained"
