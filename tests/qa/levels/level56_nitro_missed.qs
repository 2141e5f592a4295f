# The nitro dropped on a rival instead of the blue car slides back to its place and nothing is
# boosted: the race is lost as ever.
open-level 56
wait 0.1
expect scene Level56
press nitro
move 850 1000
move yellow
release
wait 0.5
expect shown nitro
expect position nitro 850 400 1
tap goButton
wait 3.1
expect markers wrong 1
