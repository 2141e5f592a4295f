# A banana is no zero: it slides back and the slot stays empty.
open-level 17
wait 0.1
expect scene Level17
drag banana stuff 0.6
wait 0.5
expect shown stuff
expect position banana 740 510
expect markers correct 0
drag donut stuff 0.6
expect markers correct 1
wait 3.2
expect scene NextLevel
