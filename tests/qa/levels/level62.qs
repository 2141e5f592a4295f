# The bump under the carpet is the mouse: the carpet pulled straight down lets it run for its hole.
open-level 62
wait 0.1
expect scene Level62
press carpet
move 540 400
release
expect hidden initial
expect shown final
wait 2.1
expect position mouse 397 1183 1
expect markers correct 1
expect animation mouse cheer
wait 3.2
expect scene NextLevel
