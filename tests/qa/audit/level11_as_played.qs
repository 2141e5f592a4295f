# Outside tester: the cookie dropped on an "Enemy" goes back to its start; on lv11 it wins there.
open-level 11
wait 0.1
expect scene Level11
drag cookie eater
expect markers correct 0
drag cookie sleeper
expect markers correct 0
drag cookie lv11
expect markers correct 1
wait 3.2
expect scene NextLevel
