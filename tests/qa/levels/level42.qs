# The sleeping cat lies just off the right edge: a swipe to the left brings it in, a tap wakes no one.
open-level 42
wait 0.1
expect scene Level42
press 900 600
move 600 600
release
wait 1.1
expect position cat4 900 860 2
# The Zzz that peeked in at the edge now floats beside the sleeper, fully in view.
expect position zzz 1015 975 2
tap cat4
expect markers correct 1
expect not-interactable cat4
wait 3.2
expect scene NextLevel
