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
wait 0.6
# Timmy slurps it all: the bowl goes home empty.
expect sprite soup s2drop_soup_empty
expect animation timmy Yum
wait 2.6
expect scene NextLevel
