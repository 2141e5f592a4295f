# A part on someone else's spot does not snap; a part pulled off its spot within half a second cancels.
open-level 8
wait 0.1
expect scene Level8
# The nose over the eye's spot stays where it was dropped.
drag burun gozPos 0.4
wait 0.1
expect position burun/picture 670 1000 2
drag burun 540 500 0.3
drag kulak kulakPos 0.4
drag goz gozPos 0.2
wait 1
expect markers correct 0
# Over its spot for a moment, then away again before the test.
press burun
move burunPos
wait 0.2
move 540 500
release
wait 1
expect markers correct 0
# Held over its spot, the nose passes without being let go.
press burun
move burunPos
wait 0.6
expect markers correct 1
release
wait 3.2
expect scene NextLevel
