# Outside tester: entering the far end without a press started on the near end does nothing; the
# near end's release clears the split.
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
press 540 300
move splitEndBtn
release
press splitStartBtn
release
press 540 300
move splitEndBtn
release
wait 1.6
expect markers correct 0
expect shown itemsRoot
