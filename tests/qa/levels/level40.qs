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
# The burst is gone from the settled pieces, and the coin hangs clear above them in full colour.
expect sprite b r3e_piggy_open
wait 0.5
expect position btn 540 1240 4
wait 2.1
expect scene NextLevel
