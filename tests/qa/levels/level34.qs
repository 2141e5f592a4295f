# Fish cannot drown and cannot leave the tank: still 10. Nine is wrong; upside down
# the level plays its "level37" look once. Plus ten times shows 10.
open-level 34
wait 0.1
expect scene Level34
tap plusButton
tap plusButton
tap plusButton
tap plusButton
tap plusButton
tap plusButton
tap plusButton
tap plusButton
tap plusButton
tap submitButton
expect markers wrong 1
orient 2
wait 0.1
expect animation level level37
orient 1
tap plusButton
expect text inputField "10"
tap submitButton
expect markers correct 1
# the cross of the 9 is gone with the tick's coming
expect markers wrong 0
expect not-interactable submitButton
wait 0.6
# The ten fish swim on, with bubbles.
expect animation fish[0] Swim
expect sound bubbles
wait 2.6
expect scene NextLevel
