# Blue and yellow leave the bull cold: the cloths slide back to the line and the bull stays put.
# Waving the red one at the bull on the road does not clear the road either.
open-level 43
wait 0.1
expect scene Level43
drag blueCloth paddock 0.6
drag yellowCloth paddock 0.6
wait 0.5
expect position blueCloth 270 445
expect position yellowCloth 540 445
expect position bull 480 730
drag red bull 0.6
wait 1
expect position bull 480 730
expect markers correct 0
expect markers wrong 0
drag red paddock 0.6
wait 0.8
expect markers correct 1
wait 3.2
expect scene NextLevel
