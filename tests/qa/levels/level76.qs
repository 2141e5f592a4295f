# "Tap 100 times": drag the loose last zero out of the 100 and a single tap is enough.
open-level 76
wait 0.1
expect scene Level76
tap btn
tap btn
expect sound buttonClick
expect markers correct 0
drag zero 880 1350 0.5
expect position zero 880 1350
tap btn
expect markers correct 1
wait 3.2
expect scene NextLevel
