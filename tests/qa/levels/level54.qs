# Dice are not rolled by tapping: a shake of the phone turns every die to six, and a second later
# the level passes: the tick stands below the table, every six in view, and the sixes hop.
open-level 54
wait 0.1
expect scene Level54
expect sprite zars[0] lv60_die1
expect sprite zars[4] lv60_die4
shake
expect sprite zars[0] lv60_die6
expect sprite zars[1] lv60_die6
expect sprite zars[2] lv60_die6
expect sprite zars[3] lv60_die6
expect sprite zars[4] lv60_die6
expect sound drum
wait 0.8
expect markers correct 0
wait 0.3
expect markers correct 1
expect animation zars[0] cheer
# Beside the tick a phone rattles: the shake that turned the dice is shown, not only its sixes.
expect animation shakenPhone cheer
expect in-view zars[0]
expect in-view zars[1]
expect in-view zars[2]
expect in-view zars[3]
expect in-view zars[4]
wait 0.4
expect sound pop
wait 2.8
expect scene NextLevel
