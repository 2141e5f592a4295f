# Outside tester: an empty grid fails; the selection with the right row and column counts passes.
open-level 49
wait 0.1
expect scene Level49
tap submit
expect markers wrong 1
tap buttons[1]
tap buttons[4]
tap buttons[5]
tap buttons[6]
tap buttons[7]
tap buttons[8]
tap buttons[12]
tap buttons[14]
tap buttons[15]
tap buttons[16]
tap buttons[17]
tap buttons[20]
tap buttons[21]
tap buttons[22]
tap buttons[0]
tap buttons[0]
tap submit
expect markers correct 1
expect not-interactable submit
wait 3.2
expect scene NextLevel
