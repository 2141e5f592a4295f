# Outside tester: one half dragged onto its target and released loses the progress; both halves
# reaching their targets in the other order during one hold succeed.
open-level 55
wait 0.1
press 1 leftBtn
press 2 rightBtn
move 1 leftKid
release 1
release 2
wait 0.1
expect position left 430 960 2
press 2 rightBtn
press 1 leftBtn
move 2 rightKid
wait 0.3
expect markers correct 0
move 1 leftKid
wait 1.1
expect markers correct 1
