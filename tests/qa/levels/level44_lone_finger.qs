# A lone finger is wrong after a quarter of a second; so is a second one. The late third finger
# still stops the alarm, and the crosses were one per early press.
open-level 44
wait 0.1
expect scene Level44
press 1 btn2
wait 0.2
expect markers wrong 0
wait 0.1
expect markers wrong 1
press 2 btn1
wait 0.3
expect markers wrong 2
press 3 btn3
expect animation clock Stopped
wait 1.1
expect markers correct 1
expect markers wrong 0
release 1
release 2
release 3
wait 3.2
expect scene NextLevel
