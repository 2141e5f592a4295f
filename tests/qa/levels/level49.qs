# Light 14 cells so that the rows hold 2, 4, 2, 3, 3 and the columns 3, 4, 4, 1, 2.
open-level 49
wait 0.1
expect scene Level49
expect sprite buttons[0] pads_cell_off
# an empty grid is wrong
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
expect sprite buttons[1] pads_cell_on
expect sprite buttons[0] pads_cell_off
# a cell lit and put out again counts for nothing
tap buttons[0]
tap buttons[0]
tap submit
expect markers correct 1
expect not-interactable submit
# Every clue turns green, met, and the tick stands beside Submit, clear of the clues.
wait 0.6
expect sprite row4 r3e_clue_met
expect sprite column0 r3e_clue_met
wait 2.6
expect scene NextLevel
