# Taps anywhere else in the pictures are not the difference: nothing happens, the level goes on.
open-level 57
wait 0.1
expect scene Level57
tap lowerPicture/tree
tap lowerPicture/house
tap upperPicture/apple1
tap lowerPicture/apple0
wait 1.2
expect markers correct 0
expect markers wrong 0
expect hidden circle
expect scene Level57
tap button
wait 1.1
expect markers correct 1
wait 3.2
expect scene NextLevel
