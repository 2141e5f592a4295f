# Outside tester: the cat cannot leave through the shut door; landscape right does nothing; landscape
# left opens the door and the cat smiles, and the cat dragged through the door wins.
open-level 32
wait 0.1
expect scene Level32
drag kedi door
expect markers correct 0
orient 4
wait 0.2
expect sprite kedi lv33_cat
orient 3
wait 0.1
expect sprite door lv33_door_open
expect sprite kedi lv33_cat_smile
drag kedi door
wait 0.2
expect markers correct 1
wait 3.2
expect scene NextLevel
