# A cloud dragged up onto the question stops short of it, so the words stay readable; sideways it
# still goes where the finger goes.
open-level 4
wait 0.1
drag cloud1 540 1480 0.4
wait 0.3
expect position cloud1 540 1336 2
language tr
open-level 4
wait 0.1
drag cloud2 300 1900 0.4
wait 0.3
expect position cloud2 300 1336 2
