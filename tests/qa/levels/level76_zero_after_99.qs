# After 99 taps one is left: dragging the zero then changes nothing (one tap is still left), and
# the next tap passes. Grabbing the zero twice is the same as once.
open-level 76
wait 0.1
expect scene Level76
repeat 99
  tap btn
end
drag zero 900 300 0.3
expect markers correct 0
drag zero 200 1350 0.4
drag zero 880 1350 0.4
expect markers correct 0
tap btn
expect markers correct 1
wait 3.2
expect scene NextLevel
