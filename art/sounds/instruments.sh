# The instruments that the recipes share. Each makes one note, such as C5, and prints its file's name.

# struck <file> <note> <seconds> <attack> <ratio:volume>...
# An overtone is the fundamental played faster, so it also dies away sooner, as on a real bar or string.
struck() {
    local file=$1 note=$2 seconds=$3 attack=$4 overtone timeline=()
    if [[ ! -e $file ]]; then
        synth fundamental.sox "$seconds" sine "$note" vol 0.15 fade l 0 "$seconds" "$seconds"
        at 0 fundamental.sox
        for overtone in "${@:5}"; do
            sox fundamental.sox -r "$rate" "overtone${overtone%:*}.sox" speed "${overtone%:*}"
            at 0 "overtone${overtone%:*}.sox" "${overtone#*:}"
        done
        mixdown "$file" fade h "$attack"
    fi
    echo "$file"
}

musicbox() { struck "musicbox$1.sox" "$1" 4.5 0.005 2:0.22 3:0.07 4:0.09; }
harp() { struck "harp$1.sox" "$1" 6 0.014 2:0.5 3:0.22 4:0.08; }
marimba() { struck "marimba$1.sox" "$1" 0.8 0.003 2:0.08 4:0.3; }
bell() { struck "bell$1.sox" "$1" 2 0.003 2.76:0.2; }
woodblock() { struck "woodblock$1.sox" "$1" 0.25 0.001 1.58:0.6 2.43:0.4 3.9:0.15; }
