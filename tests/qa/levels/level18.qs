# All monkeys look well until the phone is shaken: the dizzy one takes the fifth place and is the answer.
open-level 18
wait 0.1
expect scene Level18
expect hidden monkeySick
expect shown monkeys[4]
shake
expect log Shake event detected at time
expect hidden monkeys[4]
expect shown monkeySick
expect sprite monkeySick/picture lv18_monkey_sick
tap monkeySick
expect markers correct 1
expect not-interactable monkeySick
wait 3.2
expect scene NextLevel
