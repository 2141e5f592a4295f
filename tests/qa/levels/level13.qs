# February has the fewest nights, so people sleep least in it.
open-level 13
wait 0.1
expect scene Level13
expect text feb/header/label "February"
tap feb
expect markers correct 1
expect not-interactable feb
wait 3.2
expect scene NextLevel
