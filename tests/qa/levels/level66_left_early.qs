# Leaving right after the split: the pending marker dies with the scene, and the level starts over.
open-level 66
wait 0.1
tap items[0]
tap items[1]
wait 1.1
tap items[2]
tap items[3]
wait 1.1
tap items[5]
tap items[6]
wait 1.1
tap items[7]
tap items[8]
wait 1.1
press splitStartBtn
move splitEndBtn
release
wait 0.5
open-level 66
wait 2
expect scene Level66
expect markers correct 0
expect hidden splitted
expect shown itemsRoot
expect sprite items[4] lvpull_card_back
expect hidden splitStartBtn
wait 3
expect scene Level66
expect no-log-errors
