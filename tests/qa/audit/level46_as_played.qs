# Outside tester: two fingers pinch the picture (never below 0.3), then the socks are tapped.
open-level 46
wait 0.1
expect scene Level46
expect scale items 1 1 0.01
press 1 240 900
press 2 840 900
move 1 490 900
move 2 590 900
expect scale items 0.3 0.3 0.01
release 1
release 2
press 1 440 900
press 2 640 900
move 1 240 900
move 2 840 900
expect scale items 0.9 0.9 0.01
release 1
release 2
# at 0.9 the socks are still off the screen: a tap there finds nothing
tap socks
expect markers correct 0
press 1 240 900
press 2 840 900
move 1 490 900
move 2 590 900
release 1
release 2
tap socks
expect markers correct 1
expect not-interactable socks
wait 3.2
expect scene NextLevel
