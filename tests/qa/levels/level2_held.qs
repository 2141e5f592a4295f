# Leaving a level with the torch still held carries nothing into the next scene.
open-level 2
wait 0.1
expect scene Level2
press torch/tip
move candle2
open-level 4
wait 0.2
release
expect scene Level4
drag cloud1 150 1400 0.4
expect shown flowerClose
expect no-log-errors
