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
wait 0.6
# The coin jumps out of the pieces with a chime.
expect animation btn Pocket
expect sound getCoins
wait 2.6
expect scene NextLevel
