# Outside tester: the cookie dropped on an "Enemy" goes back to its start; on lv11 it wins there.
open-level 11
wait 0.1
expect scene Level11
# Round the middle target, which sits between the cookie and the others.
press cookie
move 190 700
move eater
release
expect markers correct 0
press cookie
move 890 700
move sleeper
release
expect markers correct 0
drag cookie lv11
expect markers correct 1
wait 3.2
expect scene NextLevel
