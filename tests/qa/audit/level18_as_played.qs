# Outside tester: every monkey is wrong; a shake swaps monkeys[4] for monkeySick, which wins; the
# others stay wrong afterwards and a second shake only logs.
open-level 18
wait 0.1
expect scene Level18
expect hidden monkeySick
tap monkeys[0]
tap monkeys[0]
expect markers wrong 2
shake
expect hidden monkeys[4]
expect shown monkeySick
expect log Shake event detected at time
tap monkeySick
expect not-interactable monkeySick
expect markers correct 1
# the crosses of the tries before are cleared by the tick; a wrong monkey still says so
expect markers wrong 0
tap monkeys[1]
expect markers wrong 1
wait 0.5
shake
expect log Shake event detected at time
expect markers correct 1
wait 3.2
expect scene NextLevel
