# Keep the big triangle of the small picture (bottom left) and take the six other sticks away.
open-level 69
wait 0.1
expect scene Level69
tap sticks[1]
tap sticks[2]
tap sticks[4]
tap sticks[9]
tap sticks[10]
expect markers correct 0
tap sticks[11]
expect hidden sticks[11]
expect shown sticks[0]
expect markers correct 1
expect animation smallPicture cheer
expect not-interactable sticks[0]
wait 3.2
expect scene NextLevel
