# With the tick a little phone pops up in the cradle and turns over, the baby on it upside down,
# so a still of the happy baby still says how it was done.
open-level 19
wait 0.1
expect scale turnedPhone 0 0
orient 2
wait 3.2
expect markers correct 1
wait 0.6
expect animation turnedPhone Turned
expect scale turnedPhone 1 1 0.01
expect scale turnArrow 1 1 0.01
orient 1
