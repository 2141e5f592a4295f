# The piggy bank has no lid: a shake breaks it, and the coin that falls out is the answer.
open-level 40
wait 0.1
expect scene Level40
expect sprite b lv43_piggy
expect hidden btn
shake
expect sprite b lv43_piggy_broken
expect sound pop
expect shown btn
tap btn
expect markers correct 1
expect not-interactable btn
wait 3.2
expect scene NextLevel
