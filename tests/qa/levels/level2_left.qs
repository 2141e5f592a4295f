# Leaving right after the firecracker caught fire: its pending pass dies with the scene.
open-level 2
wait 0.1
expect scene Level2
drag torch/tip firecracker 0.6
wait 0.5
open-level 4
wait 3.5
expect scene Level4
expect shown flowerClose
