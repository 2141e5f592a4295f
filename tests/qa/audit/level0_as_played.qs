# Outside tester: a wrong animal gives a wrong icon gone after 1 s and stays tappable; aslan wins.
open-level 0
wait 0.1
expect scene Level0
tap fil
expect markers wrong 1
expect interactable fil
wait 1.1
expect markers wrong 0
tap zebra
tap fare
tap slot
expect markers wrong 3
wait 1.1
tap aslan
expect not-interactable aslan
expect markers correct 1
wait 0.8
expect scene Level0
wait 0.3
expect scene NextLevel
