# Pin and then a second pass over the burst balloon: it pops once, one tick, one pass.
open-level 37
wait 0.1
expect scene Level37
drag items[0] balon 0.5
press items[0]
move 540 400
move balon
release
wait 3.1
expect markers correct 1
wait 3.2
expect scene NextLevel
