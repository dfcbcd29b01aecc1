# The magic burst: bells run up a five-note scale and twinkle away with the stars.
time=0
for note in C5 E5 G5 A5 C6 D6 E6 G6 A6 C7; do
    at "$(seconds $time)" "$(bell $note)"
    ((time += 50))
done
at 0.62 "$(bell G6)" 0.5
at 0.76 "$(bell C7)" 0.35
at 0.92 "$(bell E7)" 0.2
finish 1.7 -7 reverb 55 40 70
