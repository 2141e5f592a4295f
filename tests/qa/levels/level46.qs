# Two fingers pinch the room small; the socks turn up in its corner and a tap on them answers.
open-level 46
wait 0.1
expect scene Level46
expect scale items 1 1
press 0 240 960
press 1 840 960
move 0 500 960
move 1 580 960
expect scale items 0.3 0.3
release 0
release 1
wait 0.1
tap socks
expect markers correct 1
expect not-interactable socks
wait 0.6
# A glow rises behind the found socks, so they are seen at this zoom.
expect animation socksGlow Found
expect sound pop
wait 2.6
expect scene NextLevel
