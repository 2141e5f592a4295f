# The present hides behind the teddy bear: moved aside, it can be taken to the birthday girl.
open-level 74
wait 0.1
expect scene Level74
# the bear takes the press at the middle of the present: nothing of the present shows
press gift
move 100 300
release
expect position gift 850 685
drag teddy 850 900 0.5
drag gift kid 0.6
expect hidden gift
expect sprite kid s2drop_girl_happy
expect markers correct 0
wait 0.6
expect markers correct 1
# The tick stands in the free corner below the bear, off the girl's card and off the bear.
expect position CorrectMarker 770 400 6
expect animation balloon0 cheer
# The balloons rise beside the question and fade there, never over the top bar.
wait 2.2
expect position balloon0 100 1540 2
expect position balloon1 990 1550 2
wait 1.0
expect scene NextLevel
