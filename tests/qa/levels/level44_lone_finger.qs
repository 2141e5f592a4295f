# A lone finger does not stop the alarm, and it is no wrong answer either: once no other finger
# has come for a moment, its button shrugs with a soft sound. A hand that puts the fingers down
# one by one, each soon after the last, gets no shrug and stops the alarm.
open-level 44
wait 0.1
expect scene Level44
expect sound bell
press 1 btn2
wait 0.5
expect no-sound
wait 0.2
expect sound nope
expect log "nope: btn2"
expect markers wrong 0
release 1
wait 0.1
press 1 btn2
wait 0.4
press 2 btn1
wait 0.4
expect no-sound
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
