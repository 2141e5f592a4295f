# Outside tester: the pairs 0/1, 2/3, 5/6, 7/8 are found; card 4 then shows and its split wins.
open-level 66
wait 0.1
expect scene Level66
expect hidden splitStartBtn
tap items[0]
tap items[2]
wait 1.1
tap items[0]
tap items[1]
wait 1.1
expect hidden items[0]
expect hidden items[1]
tap items[2]
tap items[3]
wait 1.1
tap items[5]
tap items[6]
wait 1.1
tap items[7]
tap items[8]
wait 1.1
expect shown splitStartBtn
expect shown splitEndBtn
expect not-interactable items[4]
press splitEndBtn
move splitStartBtn
release
wait 1.6
expect markers correct 0
press splitStartBtn
move splitEndBtn
expect hidden itemsRoot
expect shown splitted
release
wait 1.6
expect markers correct 1
wait 3.2
expect scene NextLevel
