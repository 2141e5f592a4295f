# One finger on each half pulls the cookie apart, one half to each kid: the kids cheer up.
open-level 55
wait 0.1
expect scene Level55
press 0 leftBtn
press 1 rightBtn
move 0 leftKid
move 1 rightKid
expect log Right triggered
expect sprite kids lvfingers_kids_happy
expect hidden angerFX
expect animation cookie Level61_cookie
wait 1.1
expect markers correct 1
# The table is no more than a table: the tick stands under it, clear of the kids and their halves.
expect position CorrectMarker 540 420 6
expect animation kids cheer
# Where the whole cookie was, a handshake pops up between the two halves: they shared it.
expect animation shared cheer
release 0
release 1
expect log Right released
wait 3.2
expect scene NextLevel
