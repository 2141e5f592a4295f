# Outside tester: the red object dropped where the bull sees it; the bull charges, then the marker.
open-level 43
wait 0.1
expect scene Level43
drag red bull 0.5
wait 0.8
expect markers correct 1
wait 3.2
expect scene NextLevel
