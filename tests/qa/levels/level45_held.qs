# The finger still holds the (now invisible) number when the level ends: the level-complete
# screen does not inherit the drag, and its continue button works with a fresh tap.
open-level 45
wait 0.1
expect scene Level45
press number
move q
expect text q "1000  +  4650  =  5650"
wait 4.8
expect scene NextLevel
move 540 400
release
wait 1.5
tap nextButton
wait 0.5
expect scene Level46
expect no-log-errors
