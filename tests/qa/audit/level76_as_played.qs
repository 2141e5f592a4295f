# Outside tester: a few taps, then the zero dragged away, and the next tap wins.
open-level 76
wait 0.1
expect scene Level76
tap btn
tap btn
tap btn
expect markers correct 0
drag zero 900 300 0.3
tap btn
expect markers correct 1
wait 3.2
expect scene NextLevel
