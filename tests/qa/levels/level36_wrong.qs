# The red button is always wrong, and so is a green tapped alone; the level goes on.
open-level 36
wait 0.1
expect scene Level36
tap btn3
expect markers wrong 1
wait 1.2
tap btn1
wait 0.3
expect markers wrong 1
expect markers correct 0
expect scene Level36
