# Two different cards turn back; once the pairs are gone, sliding from the end to the start, a
# slide onto the end that did not start on the scissors and one after the scissors were let go
# all do nothing.
open-level 66
wait 0.1
expect scene Level66
tap items[0]
tap items[2]
expect not-interactable items[4]
wait 1.1
expect sprite items[0] lvpull_card_back
expect sprite items[2] lvpull_card_back
expect interactable items[0]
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
expect hidden items[8]
expect sprite items[4] lvpull_face_twins
tap items[4]
expect sprite items[4] lvpull_face_twins
press splitEndBtn
move splitStartBtn
release
press 540 840
move splitEndBtn
release
press splitStartBtn
release
expect log Split stopped
press 540 840
move splitEndBtn
release
wait 1.6
expect markers correct 0
expect shown itemsRoot
press splitStartBtn
move splitEndBtn
expect log splitEndEntered
wait 1.6
expect markers correct 1
release
wait 3.2
expect scene NextLevel
