# Outside tester: the can on the cold stove does not heat; with the knob turned, 2 s on the flame
# brings the mouse to the cat.
open-level 68
wait 0.1
expect scene Level68
expect hidden mouse
press can
move ocakTrigger
wait 2.2
expect hidden mouse
release
tap ocakBtn
expect not-interactable ocakBtn
press can
move ocakTrigger
wait 1.9
move 540 300
wait 0.3
expect hidden mouse
move ocakTrigger
wait 2.2
expect shown mouse
release
wait 1.6
expect markers correct 1
wait 3.2
expect scene NextLevel
