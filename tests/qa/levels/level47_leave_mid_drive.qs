# Leaving while the car is still on its way: the drive ends with the level and never passes it
# from the next screen.
open-level 47
wait 0.1
expect scene Level47
press 1 crack
tap car
wait 1
tap levelsButton
wait 0.2
expect scene Levels
release 1
wait 3
expect scene Levels
expect markers correct 0
expect no-log-errors
