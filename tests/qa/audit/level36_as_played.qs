# Outside tester: btn3 is always wrong; a lone held button is wrong after 0.25 s; adding the second
# finger still wins with two correct markers.
open-level 36
wait 0.1
expect scene Level36
tap btn3
expect markers wrong 1
press 1 btn1
wait 0.5
expect markers wrong 2
press 2 btn2
expect markers correct 2
release 1
release 2
wait 3.2
expect scene NextLevel
