# A finger held on the crack keeps the bridge whole while the car drives over it to the far side.
open-level 47
wait 0.1
expect scene Level47
press 1 crack
tap car
expect not-interactable car
wait 3.1
expect markers correct 1
expect markers wrong 0
expect shown bridge
expect hidden broken
release 1
wait 3.2
expect scene NextLevel
