# Outside tester: ok pushed far right comes back to its start; dragged off to the left it wins.
open-level 10
wait 0.1
expect scene Level10
press ok
move 1070 1000
release
expect markers correct 0
drag ok 10 1000
expect markers correct 1
wait 3.2
expect scene NextLevel
