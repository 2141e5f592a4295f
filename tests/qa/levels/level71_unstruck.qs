# Pulls up, to the right and too far off left leave the box shut; struck twice the match only
# burns again; carried unlit to the wick it lights the candle all the same.
open-level 71
wait 0.1
expect scene Level71
press kibirtKutusu
move 440 800
release
press kibirtKutusu
move 680 530
release
press kibirtKutusu
move 332 760
release
press kibirtKutusu
move 332 300
release
wait 0.2
expect shown kibirtKutusu
expect hidden kibrit
press kibirtKutusu
move 240 530
release
press kibrit
move 330 600
move 330 400
move 330 600
expect sprite kibrit lvpull_match_burning
expect markers correct 0
release
open-level 71
wait 0.1
press kibirtKutusu
move 240 530
release
press kibrit
move 600 300
move 730 980
release
expect sprite kibrit lvpull_match
expect animation level anim
wait 3.1
expect markers correct 1
wait 3.2
expect scene NextLevel
