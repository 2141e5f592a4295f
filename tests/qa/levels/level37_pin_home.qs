# After the pop the pin does not glide back across the boy's smile: it ducks out where the
# balloon was and pops back up in its place in the tray; the bang puffs away.
open-level 37
wait 0.1
drag items[0] balon 0.5
wait 0.1
expect sprite balon lvst_burst
expect position items[0] 730 1080 2
wait 0.5
expect position items[0] 180 340 1
expect scale items[0] 1 1 0.01
wait 3
expect markers correct 1
