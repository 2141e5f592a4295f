# Complete, the face is pleased with itself: its cheeks blush and its mouth puckers.
open-level 8
wait 0.1
drag kulak kulakPos 0.4
drag burun burunPos 0.4
wait 0.1
expect animation face/blushLeft ""
drag goz gozPos 0.4
wait 1
expect animation face/blushLeft Solved
expect animation face/blushRight Solved
expect scale face/mouth 1 1
