# Outside tester: a pull straight up does nothing; a pull to the left opens the box and shows the
# match; the match on the striker burns, then on its target it plays "anim" and wins after 3 s.
open-level 71
wait 0.1
expect scene Level71
expect hidden kibrit
press kibirtKutusu
move 440 800
release
expect shown kibirtKutusu
press kibirtKutusu
move 200 530
release
expect hidden kibirtKutusu
expect shown kibrit
drag kibrit striker 0.5
drag kibrit wick 0.5
expect animation level anim
wait 3.1
expect markers correct 1
wait 3.2
expect scene NextLevel
