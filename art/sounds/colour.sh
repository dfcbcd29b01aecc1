# Picking a colour: a drop of paint and its little splash.
synth drop.sox 0.11 sine 480/1500 vol 0.4 fade h 0.008 0.11 0.1
at 0 drop.sox
sox drop.sox -r "$rate" splash.sox speed 1.4
at 0.1 splash.sox 0.3
finish 0.25 -9
