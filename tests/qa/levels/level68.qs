# The knob lights the stove; the can on the flame warms (steam at 1 s) and at 2 s the mouse comes
# out of its hole into the cat's mouth; the cat smiles and the tick follows half a second later.
open-level 68
wait 0.1
expect scene Level68
tap ocakBtn
expect not-interactable ocakBtn
expect sprite ocak lvrace_stove_on
drag can ocakTrigger 0.3
wait 1.1
expect sprite can lvrace_can_hot
expect hidden mouse
wait 1
expect shown mouse
# in front of the floor and the cat, the mouse runs along the floor first
wait 0.3
expect position mouse 834 520 6
wait 0.75
expect position mouse 790 760 2
expect sprite cat lvrace_cat_smile
expect scale mouse 0 0
expect markers correct 0
wait 0.5
expect markers correct 1
expect animation think cheer
wait 3.2
expect scene NextLevel
