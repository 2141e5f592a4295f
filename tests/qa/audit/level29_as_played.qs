# Outside tester: the truck follows one finger; a second finger pinched to a third of its start
# distance shrinks it to the 0.4 limit, and the small truck driven into the tunnel wins.
open-level 29
wait 0.1
expect scene Level29
press 1 truck
press 2 870 750
move 2 870 550
expect scale truck 0.4 0.4 0.01
move 2 870 450
expect scale truck 0.4 0.4 0.01
move 1 380 450
wait 0.1
expect markers correct 1
release 1
release 2
wait 3.2
expect scene NextLevel
