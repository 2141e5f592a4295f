# Landscape, face up and face down do not stop the tears; tapping the baby does nothing.
open-level 19
wait 0.1
expect scene Level19
tap baby
orient 3
wait 0.5
orient 4
wait 0.5
orient 5
wait 0.5
orient 6
wait 0.5
orient 0
wait 3.5
expect sprite baby lv19_baby_crying
expect markers correct 0
expect markers wrong 0
expect scene Level19
orient 2
wait 3.1
expect markers correct 1
wait 3.2
expect scene NextLevel
orient 1
