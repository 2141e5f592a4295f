# Any grid with the right counts passes, not only one picture: here the top and middle rows
# swap two cells against the usual answer (2 and 11 lit instead of 1 and 12).
open-level 49
wait 0.1
expect scene Level49
tap buttons[2]
tap buttons[4]
tap buttons[5]
tap buttons[6]
tap buttons[7]
tap buttons[8]
tap buttons[11]
tap buttons[14]
tap buttons[15]
tap buttons[16]
tap buttons[17]
tap buttons[20]
tap buttons[21]
tap buttons[22]
tap submit
expect markers correct 1
wait 3.2
expect scene NextLevel
