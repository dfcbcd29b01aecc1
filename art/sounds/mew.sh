# The cat: a kitten's mew, in a small room.
awk -v rate="$rate" -f "$sources/mew.awk" >voice.dat
at 0 voice.dat
finish 0.85 -7 lowpass 6000 reverb 15 60 25
