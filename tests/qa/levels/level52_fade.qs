# The room clears slowly, over 3 s, and a second touch of the socket during the fade changes
# nothing. The cat cannot be found in the dark: tapping where it meows does nothing.
open-level 52
wait 0.1
expect scene Level52
tap cat
expect markers correct 0
drag lamp light 0.5
drag lamp 300 300 0.4
drag lamp light 0.4
wait 1.5
expect shown black
expect markers correct 0
wait 0.8
expect hidden black
expect markers correct 1
wait 3.2
expect scene NextLevel
