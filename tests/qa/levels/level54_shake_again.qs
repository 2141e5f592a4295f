# Tapping the dice or tilting the phone rolls nothing; shaking twice gives one marker only.
open-level 54
wait 0.1
expect scene Level54
tap zars[0]
tap zars[3]
accel -1 0 0
wait 0.5
accel 0 -1 0
wait 0.5
expect sprite zars[0] lv60_die1
expect markers correct 0
shake
wait 0.5
shake
expect sprite zars[2] lv60_die6
wait 0.6
expect markers correct 1
shake
wait 1.1
expect markers correct 1
wait 2.0
expect scene NextLevel
