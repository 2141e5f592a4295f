# The red cloth carried into the paddock: the bull charges at it and leaves the road.
open-level 43
wait 0.1
expect scene Level43
drag red paddock 0.8
expect markers correct 0
wait 0.8
expect markers correct 1
# the road is clear: the honking stops and the car drives on
expect animation horn Calm
expect animation car Drive
wait 2
expect position car -360 720 2
wait 1.2
expect scene NextLevel
