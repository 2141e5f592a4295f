# Healthy monkeys are wrong before and after the shake; a tilt or a soft jolt is not a shake,
# and shaking again only logs again.
accel 0.3 -0.9 0.2
open-level 18
wait 0.1
expect scene Level18
tap monkeys[0]
expect markers wrong 1
tap monkeys[4]
expect markers wrong 2
accel 0 -1 0
wait 1.1
expect markers wrong 0
shake 2.5
expect hidden monkeySick
expect markers correct 0
shake
expect shown monkeySick
expect hidden monkeys[4]
tap monkeys[2]
expect markers wrong 1
shake
expect log Shake event detected at time
expect shown monkeySick
expect hidden monkeys[4]
tap monkeys[5]
expect interactable monkeys[5]
wait 1.2
expect markers wrong 0
expect scene Level18
tap monkeySick
expect markers correct 1
tap monkeySick
expect markers correct 1
wait 3.2
expect scene NextLevel
