# Outside tester: the bear moved aside, the present dropped on the kid; half a second later the marker.
open-level 74
wait 0.1
expect scene Level74
drag teddy 850 900 0.5
drag gift kid 0.5
expect hidden gift
wait 0.6
expect markers correct 1
wait 3.2
expect scene NextLevel
