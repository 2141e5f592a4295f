# The soup held in the cold wind twice loses its steam; then Timmy eats it.
open-level 48
wait 0.1
expect scene Level48
drag soup cooler 0.5
wait 0.6
drag soup cooler 0.5
wait 1.1
expect hidden heat
drag soup timmy 0.5
expect sprite timmy s2drop_timmy_smiling
expect markers correct 0
wait 1.1
expect markers correct 1
wait 3.2
expect scene NextLevel
