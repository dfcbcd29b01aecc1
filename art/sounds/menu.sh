# Going somewhere or opening something: two marimba notes, upwards.
at 0 "$(marimba G5)" 0.8
at 0.07 "$(marimba C6)"
finish 0.4 -7
