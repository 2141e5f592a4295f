# Outside tester: letting go of the crack while the car is still before it makes it an obstacle again.
open-level 47
wait 0.1
press 1 crack
tap car
wait 0.1
release 1
wait 0.8
expect shown broken
wait 1.2
expect markers correct 0
expect shown bridge
