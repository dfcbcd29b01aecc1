# Picking a size: a springy boing that stretches upwards.
synth boing.sox 0.28 triangle 330/700 vol 0.4 tremolo 24 55 lowpass 2500 fade t 0.01 0.28 0.26
at 0 boing.sox
finish 0.32 -7
