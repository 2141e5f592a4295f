# A hundred honest taps pass the level too: not one earlier, and taps after the pass add nothing.
open-level 76
wait 0.1
expect scene Level76
repeat 99
  tap btn
end
expect markers correct 0
expect text caption "1 tap left"
expect text digits[0] "1"
tap btn
expect markers correct 1
expect text caption "0 taps left"
tap btn
tap btn
expect markers correct 1
wait 3.2
expect scene NextLevel
