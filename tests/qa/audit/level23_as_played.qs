# Outside tester: only the apple on the red lamp (the "Player") wins.
open-level 23
wait 0.1
expect scene Level23
drag lemon redLamp
drag banana redLamp
expect markers correct 0
drag apple redLamp
expect markers correct 1
wait 3.2
expect scene NextLevel
