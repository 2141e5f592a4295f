# Outside tester: the elephant on the closed fridge does nothing; btn opens it, then the elephant goes
# in and the marker comes 1 s later.
open-level 26
wait 0.1
expect scene Level26
drag elephant fridge
wait 1.2
expect markers correct 0
tap btn
expect not-interactable btn
expect sprite fridge lvst_fridge_open
drag elephant fridge
expect sprite fridge lvst_fridge_full
wait 0.5
expect markers correct 0
wait 0.6
expect markers correct 1
wait 3.2
expect scene NextLevel
