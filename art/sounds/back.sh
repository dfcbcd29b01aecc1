# Going back: two lower marimba notes, downwards.
at 0 "$(marimba E5)"
at 0.1 "$(marimba C5)" 0.9
finish 0.45 -7
