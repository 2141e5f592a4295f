# Three clouds off the sun are not enough; a cloud put back on the sun does not close the flower again.
open-level 4
wait 0.1
expect scene Level4
drag cloud1 150 1400 0.4
drag cloud2 930 1400 0.4
drag cloud3 150 800 0.4
drag cloud1 sun 0.4
wait 3.5
expect scene Level4
expect shown flowerClose
expect hidden flowerOpen
# The exit of a cloud that came back counts as well.
drag cloud1 150 1400 0.4
wait 0.1
expect shown flowerOpen
wait 3.2
expect scene NextLevel
