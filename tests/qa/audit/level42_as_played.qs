# Outside tester: the first three cats are wrong; a short or rightward swipe does nothing; a left swipe
# longer than 0.2 of the width slides the row and cat4 can be tapped.
open-level 42
wait 0.1
expect scene Level42
tap cat1
expect markers wrong 1
tap cat3
expect markers wrong 2
press 540 300
move 900 300
release
wait 1.1
expect position cats 540 860 1
press 540 300
move 360 300
release
wait 1.1
expect position cats 540 860 1
press 700 300
move 300 300
release
wait 1.1
expect position cats 180 860 1
tap cat4
expect markers correct 1
expect not-interactable cat4
wait 3.2
expect scene NextLevel
