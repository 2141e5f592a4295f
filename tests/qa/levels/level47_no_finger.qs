# Without a finger on the crack the bridge breaks under the car; the cross comes half a second
# later, and when it is gone a new bridge and car are there to try again.
open-level 47
wait 0.1
expect scene Level47
tap car
wait 0.7
expect hidden bridge
expect shown broken
expect markers wrong 0
wait 0.5
expect markers wrong 1
# the car is not gone: it falls through the broken deck into the river
expect position car 475 642 3
wait 1.1
expect markers wrong 0
expect shown bridge
expect hidden broken
expect interactable car
press 1 crack
tap car
expect not-interactable car
wait 3.1
expect markers correct 1
release 1
wait 3.2
expect scene NextLevel
