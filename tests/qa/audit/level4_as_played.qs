# Outside tester: every cloud dragged off the sun counts; the fourth exit opens the flower and the
# level passes 3 s later, after a tick.
open-level 4
wait 0.1
expect scene Level4
expect shown flowerClose
expect hidden flowerOpen
drag cloud1 120 700
drag cloud2 960 700
drag cloud3 120 1000
expect hidden flowerOpen
drag cloud4 960 1000
expect hidden flowerClose
expect shown flowerOpen
expect markers correct 1
wait 3.2
expect scene NextLevel
