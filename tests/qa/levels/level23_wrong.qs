# A banana or a lemon in the red socket stops nobody: they slide back to the basket.
open-level 23
wait 0.1
expect scene Level23
drag banana redLamp 0.6
drag lemon redLamp 0.6
wait 0.5
expect position banana 790 860
expect position lemon 790 1050
expect markers correct 0
expect markers wrong 0
# no red light, so nobody stops: the first car has driven on past the light and off the road
expect position cars[0] -124 400 3
drag apple redLamp 0.6
expect markers correct 1
wait 3.2
expect scene NextLevel
