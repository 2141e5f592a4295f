# The sixth blue click leaves the red button sagging: it never stood a chance.
open-level 20
wait 0.1
tap blueButtons[0]
tap blueButtons[1]
tap blueButtons[2]
tap blueButtons[3]
tap blueButtons[4]
expect scale redButton 1 1
tap blueButtons[5]
wait 1
expect scale redButton 0.9 0.9
