# Fingers still down when the level ends carry nothing into the next screen: lifting them there
# does nothing and the next level starts clean.
open-level 44
wait 0.1
expect scene Level44
press 1 btn1
press 2 btn2
press 3 btn3
wait 4.2
expect scene NextLevel
release 1
release 2
release 3
wait 0.2
expect markers correct 0
expect markers wrong 0
expect scene NextLevel
expect no-log-errors
