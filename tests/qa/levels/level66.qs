# Four pairs, then the odd card shows two chicks: a slide down its middle cuts it into a pair.
open-level 66
wait 0.1
expect scene Level66
tap items[0]
tap items[1]
wait 1.1
expect hidden items[0]
tap items[2]
tap items[3]
wait 1.1
tap items[5]
tap items[6]
wait 1.1
tap items[7]
tap items[8]
wait 1.1
expect sprite items[4] lvpull_face_twins
expect shown splitStartBtn
expect not-interactable items[4]
press splitStartBtn
move splitEndBtn
release
expect shown splitted
expect hidden itemsRoot
wait 1.6
expect markers correct 1
expect animation leftHalf cheer
# The four pairs found before come back face up round the cut card, one pair after another: every
# card is in a pair while the tick is up.
wait 0.6
expect animation pairsDone/apple1 cheer
expect scale pairsDone/flower2 1 1 0.01
expect sprite pairsDone/dog2 lvpull_face_dog
expect sound lineUp
wait 2.6
expect scene NextLevel
