# Four clouds cover the sun; the fourth to leave it opens the flower with a tick above it and the
# correct sound; the level passes 3 s later.
open-level 4
wait 0.1
expect scene Level4
expect shown flowerClose
expect hidden flowerOpen
drag cloud1 150 1400 0.4
drag cloud2 930 1400 0.4
drag cloud3 150 800 0.4
wait 0.1
expect shown flowerClose
drag cloud4 930 800 0.4
wait 0.1
expect hidden flowerClose
expect shown flowerOpen
expect sound correctAnswer
expect markers correct 1
expect position CorrectMarker 540 740 2
# the bud opens into a sunflower of its own kind, with a little spring
expect animation flowerOpen Open
wait 1
expect scale flowerOpen 1 1
wait 1.4
expect scene Level4
wait 0.8
expect scene NextLevel
