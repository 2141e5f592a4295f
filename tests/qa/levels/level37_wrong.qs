# Toys dropped on the balloon only fly back where they were; the balloon stays whole.
open-level 37
wait 0.1
expect scene Level37
drag items[1] balon 0.5
drag items[3] boy 0.5
wait 0.2
expect sprite balon lvst_balloon
expect sprite boy lvst_boy_scared
wait 10
expect position items[1] 420 340 2
expect position items[3] 900 340 2
expect markers correct 0
expect scene Level37
