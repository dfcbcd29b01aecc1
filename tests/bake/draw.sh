#!/usr/bin/env bash
# Checks `quendrow-bake draw`. Arguments: the tool, the font file and the folder art/.
set -euo pipefail
tool=$1 font=$2 art=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"

fail() { echo "FAILED: $*" >&2; exit 1; }
draw() { "$tool" draw --font "$font" "$@"; }
svg() { echo "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xi='http://www.w3.org/2001/XInclude' $1>$2</svg>"; }

# A bad source fails, is named, and leaves no output that the next build would take for finished.
echo '<svg' >broken.svg
svg "width='8' height='9'" '' >too-tall.svg
svg "width='8' height='8'" "<xi:include href='parts/gone.svg'/>" >lost-part.svg
svg "width='8' height='8'" "<xi:include href='broken.svg'/>" >broken-part.svg
for source in absent.svg broken.svg too-tall.svg lost-part.svg broken-part.svg; do
    ! draw $source out.png 8 8 2>errors || fail "$source was accepted"
    grep -q $source errors || fail "$source is not named in: $(<errors)"
    [[ ! -e out.png ]] || fail "$source left an output"
done

# A view gives the same picture as a source drawn at that place and scale.
svg "width='20' height='20'" "<rect x='12' y='7' width='2' height='1' fill='red'/>" >large.svg
svg "width='8' height='8'" "<rect x='4' y='2' width='4' height='2' fill='red'/>" >small.svg
draw large.svg view.png 8 8 --view=10,6,4,4
draw small.svg small.png 8 8
cmp view.png small.png || fail "the view is misplaced"

# Text comes out the same on a machine that has no fonts at all.
echo '<fontconfig/>' >no-fonts.conf
svg "width='80' height='30'" "<text y='20' font-family='serif' font-size='20'>Play</text>" >text.svg
svg "width='80' height='30'" '' >blank.svg
draw text.svg here.png 80 30
draw blank.svg blank.png 80 30
FONTCONFIG_FILE=$scratch/no-fonts.conf draw text.svg elsewhere.png 80 30
cmp here.png elsewhere.png || fail "text depends on the machine's fonts"
! cmp -s here.png blank.png || fail "text is not drawn"

# The renderer silently skips a reference to a shape that does not exist, so look for them here.
while read -r id; do
    grep -rq "id=\"$id\"" "$art/interface" || fail "no interface picture defines #$id"
done < <(grep -rhoP '(href="|url\()#\K[\w-]+' "$art/interface" | sort -u)
