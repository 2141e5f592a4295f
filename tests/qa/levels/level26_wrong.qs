# The elephant dropped on the closed fridge goes back to its tray, so the door stays free to tap;
# once the door opens it goes in.
open-level 26
wait 0.1
expect scene Level26
drag elephant fridge 0.5
wait 1.5
expect sprite fridge lvst_fridge
expect markers correct 0
expect position elephant 290 380 2
expect interactable btn
tap btn
wait 0.1
expect sprite fridge lvst_fridge_open
drag elephant fridge 0.5
wait 1.1
expect markers correct 1
wait 3.2
expect scene NextLevel
