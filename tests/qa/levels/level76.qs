# "Tap 100 times": drag the loose last zero out of the 100 and a single tap is enough. The taps
# left are counted under the sign as they fall; without its zero the sign reads the one tap left.
open-level 76
wait 0.1
expect scene Level76
expect text digits[0] "1"
expect text zero "0"
expect text caption "100 taps left"
tap btn
tap btn
expect sound buttonClick
expect text caption "98 taps left"
expect text digits[0] "1"
expect text digits[1] "0"
expect markers correct 0
drag zero 880 1350 0.5
expect position zero 880 1350
expect text digits[0] ""
expect text digits[1] "1"
expect text caption "1 tap left"
tap btn
expect markers correct 1
expect animation btn cheer
# The zero pulled out goes with a pop: nothing is left lying on the sign's corner.
expect animation zero poof
wait 0.5
expect scale zero 0.2 0.2 0.01
wait 2.7
expect scene NextLevel
