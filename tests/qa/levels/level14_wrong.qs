# The knife, the dog and the car do nothing to the cat and slide back to their places.
open-level 14
wait 0.1
expect scene Level14
drag knife cat 0.5
drag dog cat 0.5
drag car cat 0.5
wait 0.5
expect sprite cat lvdrop_cat
expect position knife 150 510
expect position car 930 510
expect markers correct 0
expect markers wrong 0
drag curiosity cat 0.5
expect markers correct 1
wait 3.2
expect scene NextLevel
