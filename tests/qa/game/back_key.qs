# The back key: previous level in a level, the start screen from the first level, and the
# background from the start screen.
open-level 5
wait 0.2
expect scene Level5
key back
wait 0.2
expect scene Level4
open-level 0
wait 0.2
key back
wait 0.2
expect scene StartScreen
key back
wait 0.2
expect scene StartScreen
expect log send to background
