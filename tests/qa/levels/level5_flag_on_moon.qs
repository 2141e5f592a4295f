# The moon is the one people walked on: a flag is planted on it with the tick.
open-level 5
wait 0.1
tap sun
wait 0.6
expect scale ay/flag 0 0
tap ay
wait 0.7
expect scale ay/flag 1 1
