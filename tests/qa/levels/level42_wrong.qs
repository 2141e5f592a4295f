# The awake cats are wrong every time; a swipe to the right or a short one moves nothing; the
# first long left swipe slides the row once.
open-level 42
wait 0.1
expect scene Level42
tap cat1
tap cat3
expect markers wrong 2
wait 1.1
expect markers wrong 0
press 300 600
move 900 600
release
wait 1.1
expect position cat1 180 860 1
press 800 600
move 600 600
release
wait 1.1
expect position cat1 180 860 1
press 900 600
move 600 600
release
wait 1.1
expect position cat1 -180 860 1
press 900 600
move 500 600
release
wait 1.1
expect position cat1 -180 860 1
tap cat2
expect markers wrong 1
tap cat2
expect markers wrong 2
expect markers correct 0
