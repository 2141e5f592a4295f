# The tick waits above the dark room, not in the middle of the night scene.
open-level 30
wait 0.1
orient 6
wait 1.6
expect markers correct 1
expect position CorrectMarker 540 1300 2
orient 1
