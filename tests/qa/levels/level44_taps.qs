# Tapping the buttons one after another never stops the alarm: a cross for each tap.
open-level 44
wait 0.1
expect scene Level44
tap btn1
tap btn2
tap btn3
wait 0.3
expect markers wrong 3
expect animation clock Ringing
wait 2
expect markers wrong 0
expect markers correct 0
expect scene Level44
