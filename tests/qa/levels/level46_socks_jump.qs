# Found: the socks jump out of their corner into the middle of the room, big and glowing, with
# the tick above where they land (not on them, not under the room's frame). The room keeps its
# zoom from then on, so a late pinch cannot shrink the payoff away.
open-level 46
wait 0.1
press 0 240 960
press 1 840 960
move 0 500 960
move 1 580 960
release 0
release 1
wait 0.1
tap socks
expect markers correct 1
expect animation socks Found
expect sound swish
expect position CorrectMarker 540 1110 2
wait 0.7
expect position socks 540 798 2
expect scale socks 3 3 0.01
expect sound pop
press 0 500 960
press 1 580 960
move 0 240 960
move 1 840 960
release 0
release 1
expect scale items 0.3 0.3
wait 2.4
expect scene NextLevel
