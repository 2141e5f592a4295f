# A tile tapped twice shrugs. Remembered right: the order comes back in the question and the
# tiles line up in it, 1 to 101 in one row under it, while the tick stands beside Submit, clear
# of them; a tile tapped after that changes nothing.
open-level 39
wait 0.1
tap buttons[4]
tap buttons[0]
# a tile that already has its place only shrugs, and keeps it
tap buttons[0]
expect sound nope
tap buttons[1]
tap buttons[5]
tap buttons[3]
tap buttons[2]
tap buttons[6]
tap submit
expect text question "Tap them in order: 1, 49, 80, 5, 7, 11, 101"
expect markers correct 1
expect animation buttons[4] LineUp
wait 0.4
expect sound lineUp
wait 0.3
expect position buttons[4] 102 1160 1
expect position buttons[0] 248 1160 1
expect position buttons[5] 540 1160 1
expect position buttons[6] 978 1160 1
expect scale buttons[2] 0.55 0.55 0.01
expect position CorrectMarker 932 480 2
# a tile tapped now leaves the order in the question
tap buttons[0]
expect text question "Tap them in order: 1, 49, 80, 5, 7, 11, 101"
expect no-sound
# a hop runs along the row once and leaves every tile in its place
wait 1
expect position buttons[4] 102 1160 1
expect position buttons[6] 978 1160 1
wait 1.6
expect scene NextLevel
