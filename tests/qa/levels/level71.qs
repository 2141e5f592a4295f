# The matchbox slides open to the left; the match is struck on the side of the box and lights the
# wick with a whoosh; then it is shaken out and laid down on the table, not left in the air.
open-level 71
wait 0.1
expect scene Level71
expect hidden kibrit
press kibirtKutusu
move 240 530
release
expect hidden kibirtKutusu
expect shown kibrit
expect sprite bg lvpull_table_open
press kibrit
move 330 600
expect sprite kibrit lvpull_match_burning
move 730 980
expect animation level anim
expect sound ignite
release
wait 1.5
expect sprite kibrit lvpull_match_spent
expect sound puff
expect position kibrit 600 650 1
wait 1.6
expect markers correct 1
expect in-view level
wait 3.2
expect scene NextLevel
