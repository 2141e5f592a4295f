# The closed door keeps the cat in: dragged onto it, the cat walks back to its rug. Landscape
# right and face up do not open it; turned the wrong way, the door rattles shut in its frame.
open-level 32
wait 0.1
expect scene Level32
expect position kedi 290 600
drag kedi door 0.6
wait 0.5
expect markers correct 0
expect position kedi 290 600
tap door
orient 4
wait 0.1
expect sound drum
wait 0.5
expect position door 790 810 0.01
orient 5
wait 0.3
expect sprite door lv33_door_closed
expect sprite kedi lv33_cat
drag kedi door 0.6
wait 0.5
expect markers correct 0
expect markers wrong 0
orient 3
wait 0.1
expect sprite door lv33_door_open
drag kedi 700 300 0.4
wait 0.5
expect markers correct 0
expect position kedi 290 600
drag kedi door 0.6
expect markers correct 1
wait 3.2
expect scene NextLevel
orient 1
