# Rows right but columns wrong fails and the lit cells stay; a second tap puts a cell out again,
# so the same grid can be mended into an answer.
open-level 49
wait 0.1
expect scene Level49
tap buttons[0]
tap buttons[1]
tap buttons[5]
tap buttons[6]
tap buttons[7]
tap buttons[8]
tap buttons[10]
tap buttons[11]
tap buttons[15]
tap buttons[16]
tap buttons[17]
tap buttons[20]
tap buttons[21]
tap buttons[22]
tap submit
expect markers wrong 1
expect sprite buttons[0] pads_cell_on
wait 1.2
tap buttons[0]
expect sprite buttons[0] pads_cell_off
tap buttons[4]
tap buttons[10]
tap buttons[11]
tap buttons[12]
tap buttons[14]
tap submit
expect markers correct 1
wait 3.2
expect scene NextLevel
