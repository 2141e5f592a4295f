# Three fingers down at once, one on each button, stop the alarm: a tick a second later, no cross.
open-level 44
wait 0.1
expect scene Level44
expect animation clock Ringing
press 1 btn1
press 2 btn2
press 3 btn3
expect animation clock Stopped
wait 0.5
expect markers wrong 0
expect markers correct 0
wait 0.6
expect markers correct 1
release 1
release 2
release 3
wait 0.6
# The silenced clock settles with a hush.
expect animation clock Settle
expect sound hush
wait 2.6
expect scene NextLevel
