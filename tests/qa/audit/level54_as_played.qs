# Outside tester: a shake, and a second later the correct marker; a second shake adds nothing.
open-level 54
wait 0.1
expect scene Level54
wait 1
expect markers correct 0
shake
shake
wait 1.1
expect markers correct 1
wait 3.2
expect scene NextLevel
