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
wait 1.05
expect position mouse 790 760 2
expect sprite cat lvrace_cat_smile
expect markers correct 0
wait 0.5
expect markers correct 1
wait 3.2
expect scene NextLevel
