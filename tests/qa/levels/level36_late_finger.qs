# One green held alone for half a second is wrong; a second finger that comes later still starts the engine.
open-level 36
wait 0.1
expect scene Level36
press 1 btn2
wait 0.5
expect markers wrong 1
expect markers correct 0
press 2 btn1
expect markers correct 2
release 2
release 1
wait 3.2
expect scene NextLevel
