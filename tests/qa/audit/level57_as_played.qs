# Outside tester: the spot is tapped, the circle shows, a second later the marker.
open-level 57
wait 0.1
expect scene Level57
expect hidden circle
tap button
expect shown circle
expect not-interactable button
wait 1.1
expect markers correct 1
wait 3.2
expect scene NextLevel
