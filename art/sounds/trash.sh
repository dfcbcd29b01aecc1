# Throwing away: paper is crumpled, flies, and lands in the basket.
synth crinkle.sox 0.09 pinknoise vol 0.4 bandpass 2600 1q tremolo 70 85 fade t 0.005 0.09 0.08
at 0 crinkle.sox 1.6
at 0.07 crinkle.sox
at 0.16 crinkle.sox 1.8
synth flight.sox 0.24 sine 950/380 vol 0.06 fade h 0.06 0.24 0.12
at 0.22 flight.sox
at 0.45 "$(woodblock C4)"
at 0.55 "$(woodblock D4)" 0.35
finish 0.72 -7
