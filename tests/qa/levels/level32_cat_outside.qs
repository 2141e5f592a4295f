# Dropped in the open doorway, the cat hops out onto the garden's grass and stays in sight there,
# small with the distance, rather than fading away at the door.
open-level 32
wait 0.1
orient 3
wait 0.1
orient 1
drag kedi door 0.6
expect markers correct 1
wait 0.6
expect position kedi 770 640 2
expect scale kedi 0.42 0.42 0.01
expect shown kedi
