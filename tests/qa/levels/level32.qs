# Landscape left opens the door and the cat smiles; dragged into the doorway, the cat is out.
open-level 32
wait 0.1
expect scene Level32
expect sprite door lv33_door_closed
orient 3
wait 0.1
expect sprite door lv33_door_open
expect sprite kedi lv33_cat_smile
expect sound swish
orient 1
drag kedi door 0.6
expect markers correct 1
wait 3.2
expect scene NextLevel
