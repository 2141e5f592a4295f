# Outside tester: one half pressed does nothing; with both pressed the halves follow two fingers to
# their targets ("Player" left, "Enemy" right) and the cookie plays Level61_cookie.
open-level 55
wait 0.1
expect scene Level55
expect shown angerFX
press 1 leftBtn
move 1 leftKid
release 1
wait 1.2
expect markers correct 0
press 1 leftBtn
press 2 rightBtn
move 1 leftKid
move 2 rightKid
expect animation cookie Level61_cookie
expect hidden angerFX
wait 1.1
expect markers correct 1
release 1
release 2
wait 3.2
expect scene NextLevel
