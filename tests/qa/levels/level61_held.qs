# The finger still held on the 6 when the level ends does not follow the player into the next screen.
open-level 61
wait 0.1
press nine
move 240 830
wait 4.3
expect scene NextLevel
move 600 600
release
wait 0.5
expect scene NextLevel
expect no-log-errors
