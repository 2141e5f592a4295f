# Outside tester: the car alone breaks the bridge (wrong 0.5 s later, rebuilt after the marker);
# a finger held on the crack lets the car cross in 3 s.
open-level 47
wait 0.1
expect scene Level47
tap car
wait 0.7
expect hidden bridge
expect shown broken
wait 0.6
expect markers wrong 1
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
