# Letting go of the man freezes the zombies where they are; they move again with the next drag,
# and short drags with the finger lifted in between also bring him home.
open-level 75
wait 0.1
expect scene Level75
press guy
move 300 600
release
expect position zombies[0] 216 787 1
expect position zombies[1] 572 344 1
wait 2
expect position zombies[0] 216 787 1
expect position zombies[1] 572 344 1
expect markers wrong 0
press guy
move 520 880
release
expect position zombies[0] 252 780 1
wait 1
press guy
move safePlace
expect markers correct 1
release
wait 3.2
expect scene NextLevel
