# After the right answer the submit key is off, but the letter keys and clear still work while
# the tick runs; the level passes all the same.
open-level 50
wait 0.1
expect scene Level50
tap buttons[6]
tap submit
expect markers correct 1
tap buttons[1]
expect text inputField "B"
tap clear
expect text inputField ""
tap submit
expect markers wrong 0
wait 3.2
expect scene NextLevel
