# Before the knob is turned the can on the stove stays cold; lighting the stove under it heats it.
open-level 68
wait 0.1
expect scene Level68
drag can ocakTrigger 0.3
wait 3
expect sprite can lvrace_can_cold
expect hidden mouse
# The cat itself is no use: the can dropped on it does nothing.
drag can cat 0.3
wait 2.5
expect sprite can lvrace_can_cold
expect hidden mouse
drag can ocakTrigger 0.3
tap ocakBtn
wait 2.1
expect shown mouse
wait 1.6
expect markers correct 1
