# A piece let go under a bar or off the canvas glides back to where it was picked up, and can be
# taken up and used again; one let go on the open sky stays where it was put.
open-level 12
wait 0.1
expect scene Level12
expect position ball 540 530 2
drag ball 540 1830 0.4
wait 0.8
expect position ball 540 530 2
drag ball -200 530 0.4
wait 0.8
expect position ball 540 530 2
drag ball 300 400 0.4
wait 0.8
expect position ball 300 400 2
drag ball yellowPaint 0.6
expect sprite ball lvdrop_ball_green
expect markers correct 1
# Pushed off the left, the OK button is gone for good: that drop is the answer.
open-level 10
wait 0.1
press ok
move -300 700
release
wait 0.8
expect markers correct 1
