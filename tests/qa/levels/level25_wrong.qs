# Tapping the bottle or its cap, tilting or holding the phone upside down from the start opens
# nothing; a softer jolt than the monkey level needs is enough here.
accel 0 1 0
open-level 25
wait 0.1
expect scene Level25
tap bottle
tap kapak
accel 0.2 0.9 0.3
wait 1
expect sprite bottle lv25_bottle
expect position kapak 540 1026
expect markers wrong 0
expect markers correct 0
shake 2.5
expect sprite bottle lv25_bottle_open
wait 2.1
expect markers correct 1
wait 3.2
expect scene NextLevel
