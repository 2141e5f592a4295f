# Outside tester: the truck follows one finger; a second finger (off the truck) pinched to a third of
# its start distance shrinks it to the 0.4 limit; with that finger lifted the small truck drives
# into the tunnel and wins. (While both are down, moving either rescales it.)
open-level 29
wait 0.1
expect scene Level29
press 1 truck
move 1 860 450
press 2 860 1000
move 2 860 630
expect scale truck 0.4 0.4 0.01
move 2 860 560
expect scale truck 0.4 0.4 0.01
release 2
move 1 380 450
wait 0.1
expect markers correct 1
release 1
wait 3.2
expect scene NextLevel
