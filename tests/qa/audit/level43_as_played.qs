# Outside tester: the red object dropped where the bull sees it; the bull charges, then the marker.
# Any contact counts, so the scene picks the target: dropped on the bull itself nothing happens; the scene's
# target is the paddock the bull is to be lured into.
open-level 43
wait 0.1
expect scene Level43
drag red bull 0.5
wait 1
expect markers correct 0
drag red paddock 0.5
wait 0.8
expect markers correct 1
wait 3.2
expect scene NextLevel
