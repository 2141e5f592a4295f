# Outside tester: nothing to tap before the shake; a shake breaks b and shows btn; a tap on btn wins.
open-level 40
wait 0.1
expect scene Level40
expect hidden btn
accel 0 -1 0
wait 0.5
expect hidden btn
shake
expect shown btn
tap btn
expect markers correct 1
expect not-interactable btn
shake
expect markers correct 1
wait 3.2
expect scene NextLevel
