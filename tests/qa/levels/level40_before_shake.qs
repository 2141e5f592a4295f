# Before the shake nothing can be tapped: the coin is not there yet. Turning the phone over or a
# soft jolt is not a shake; a second shake changes nothing and the coin passes the level once.
open-level 40
wait 0.1
expect scene Level40
tap b
tap 540 850
expect markers correct 0
expect markers wrong 0
expect hidden btn
accel 0 1 0
wait 0.5
accel -1 0 0
wait 0.5
accel 0 -1 0
wait 0.5
shake 2.5
expect sprite b lv43_piggy
expect hidden btn
shake
expect sprite b lv43_piggy_broken
expect shown btn
shake
expect shown btn
expect markers correct 0
tap btn
tap btn
expect markers correct 1
wait 3.2
expect scene NextLevel
