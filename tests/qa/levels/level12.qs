# Blue dipped into yellow turns green; the yellow paint is used up.
open-level 12
wait 0.1
expect scene Level12
expect sprite ball lvdrop_ball_blue
drag ball yellowPaint 0.6
expect sprite ball lvdrop_ball_green
expect markers correct 1
wait 3.2
expect scene NextLevel
