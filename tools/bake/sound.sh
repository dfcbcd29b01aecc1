#!/usr/bin/env bash
# Bakes one sound: sound.sh <recipe> <output>
#
# A recipe is a shell script that lays sounds on a timeline with `at` and ends with `finish`. It runs
# in a scratch folder, with the instruments beside it loaded and $sources naming its own folder.
set -euo pipefail

recipe=$(realpath -m "$1")
output=$(realpath -m "$2")
sources=$(dirname "$recipe")
result=result.${output##*.}
rate=44100
timeline=()

# Repeatable noise and no dither: the same bytes every time.
export SOX_OPTS="-R -D" LC_ALL=C

# seconds <milliseconds>: for times that a recipe computes.
seconds() {
    printf '%.3f' "$1e-3"
}

# synth <file> <effect>...: makes a sound from nothing.
synth() {
    sox -r $rate -n -c 1 "$1" synth "${@:2}"
}

# at <seconds> <file> [volume]: lays a sound on the timeline.
at() {
    timeline+=(-v "${3:-1}" "|sox $2 -p pad $1")
}

# mixdown <file> [effect]...: mixes the timeline into a file, and empties it.
mixdown() {
    # SoX refuses to mix fewer than two inputs.
    sox -m "|sox -r $rate -n -c 1 -p trim 0 0.1" "${timeline[@]}" "$@"
    timeline=()
}

# finish <seconds> <peak in dB> [effect]...: writes the result, fading to silence at that length.
finish() {
    synth room.sox "$1" sine vol 0
    at 0 room.sox
    mixdown whole.sox "${@:3}"
    sox whole.sox mix.sox fade h 0.002 "$1" 0.05 gain -n "$2"
    case $result in
    *.wav) sox mix.sox -b 16 "$result" ;;
    *.mp3) sox mix.sox -C 96 "$result" ;;
    esac
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"

# Not under `if`, which would let the recipe carry on after a failed command.
set +e
(
    set -e
    source "$sources/instruments.sh"
    source "$recipe"
) 2>complaints
status=$?
set -e

# SoX only warns when it clips, so any complaint is a failure.
if ((status != 0)) || [[ -s complaints || ! -s $result ]]; then
    cat complaints >&2
    echo "$recipe: cannot be baked" >&2
    exit 1
fi
mv "$result" "$output"
