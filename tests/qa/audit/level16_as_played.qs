# Outside tester: the button clicks, locks, cizt goes; the marker comes 1 s later at parent.
open-level 16
wait 0.1
expect scene Level16
expect shown cizt
tap button
expect sound buttonClick
expect not-interactable button
expect hidden cizt
expect markers correct 0
wait 1.1
expect markers correct 1
wait 3.2
expect scene NextLevel
