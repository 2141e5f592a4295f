# Leaving with the tick still on screen and the pin flying home: the next level starts clean.
open-level 37
wait 0.1
expect scene Level37
drag items[0] balon 0.5
wait 3.1
expect markers correct 1
open-level 27
wait 0.1
expect scene Level27
expect markers correct 0
wait 4
expect scene Level27
expect no-log-errors
