# Each face part snaps into its own spot; with all three in place the face passes half a second later.
open-level 8
wait 0.1
expect scene Level8
drag kulak kulakPos 0.4
drag burun burunPos 0.4
wait 0.1
expect position kulak/picture 895 930 2
expect markers correct 0
drag goz gozPos 0.4
wait 0.3
expect markers correct 0
wait 0.3
expect markers correct 1
wait 3.2
expect scene NextLevel
