# Outside tester: the match taken straight to its target, never struck, also wins.
open-level 71
wait 0.1
press kibirtKutusu
move 200 530
release
drag kibrit wick 0.5
expect animation level anim
wait 3.1
expect markers correct 1
