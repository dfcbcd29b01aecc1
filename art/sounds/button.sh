# A plain button: one round pop.
synth pop.sox 0.14 sine 620/330 vol 0.5 fade p 0 0.14 0.14 fade t 0 0.14 0.14
at 0 pop.sox
at 0 "$(woodblock E5)" 0.7
finish 0.2 -7
