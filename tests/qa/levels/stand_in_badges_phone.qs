# On a phone the fingers are real: no level that wants more of them shows a badge, not even
# after a long try.
open-level 22
wait 25
expect scene Level22
expect hidden fingers
open-level 29
wait 25
expect scene Level29
expect hidden fingers
open-level 33
wait 25
expect scene Level33
expect hidden fingers
open-level 36
wait 25
expect scene Level36
expect hidden fingers
open-level 44
wait 25
expect scene Level44
expect hidden fingers
open-level 46
wait 25
expect scene Level46
expect hidden fingers
open-level 47
wait 25
expect scene Level47
expect hidden fingers
open-level 55
wait 25
expect scene Level55
expect hidden fingers
