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
# The matches that make the shape light up at their heads, one after another, with a strike:
# all lit while the tick is up; the six taken away stay dark.
wait 0.6
expect animation sticks[0]/flame lit
expect scale sticks[14]/flame 1 1 0.01
expect scale sticks[12]/flame 1 1 0.01
expect sound ignite
wait 2.6
expect scene NextLevel
