# The background tune: plays tune.txt, well below the effects.
quaver=300 # milliseconds
lilt=(1 0.7 0.85 0.7 0.8 0.68)

# part <instrument> <six notes>: mixes one bar of one instrument.
part() {
    local notes=($2) step timeline=()
    for step in "${!notes[@]}"; do
        [[ ${notes[step]} == . ]] ||
            at "$(seconds $((step * quaver)))" "$("$1" "${notes[step]}")" "${lilt[step]}"
    done
    mixdown "$1-bar$time.sox"
}

time=0
while IFS='|' read -r melody accompaniment; do
    part musicbox "$melody"
    part harp "$accompaniment"
    at "$(seconds $time)" "musicbox-bar$time.sox"
    at "$(seconds $time)" "harp-bar$time.sox" 0.5
    ((time += 6 * quaver))
done < <(grep '^[^#]' "$sources/tune.txt")

# MP3 adds about 40 ms of silence, which would click in the middle of a note. So the loop joins where
# the last chord has died away, and is cut that much short to stay in time.
length=$(seconds $((time - 40)))
finish "$length" -16 reverb 50 60 80 fade h 0 "$length" 0.5
