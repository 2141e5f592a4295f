# Leaving in the middle of a pour: the pieces still to come and the pending marker die with the
# scene, and coming back starts with a closed jar.
open-level 70
wait 0.1
expect scene Level70
orient 1
tap openBtn
orient 3
wait 0.1
orient 1
wait 0.1
orient 3
wait 0.1
orient 1
wait 0.1
orient 3
wait 0.1
tap levelsButton
wait 3
wait 2
expect scene Levels
expect markers correct 0
open-level 70
wait 0.1
expect scene Level70
expect sprite openBtn lv81sugar_jar_closed
expect gone sugar1
expect interactable openBtn
expect markers correct 0
expect no-log-errors
