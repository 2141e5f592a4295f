# Both green buttons held at once start the engine: a tick on each green, no cross.
open-level 36
wait 0.1
expect scene Level36
press 1 btn1
press 2 btn2
expect markers correct 2
expect animation car Vroom
wait 0.5
expect markers wrong 0
release 1
release 2
# the engine has started: the car is off to the right
wait 1.5
expect position car 1640 1080 2
wait 1.7
expect scene NextLevel
