# A carpet still held when the level ends is let go with the scene.
open-level 62
wait 0.1
press carpet
move 540 400
wait 5.4
expect scene NextLevel
move 300 300
release
wait 0.5
expect scene NextLevel
expect no-log-errors
