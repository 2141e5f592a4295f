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
# The lid has shut on the tank, locked: nowhere to swim away to; bubbles rise as they breathe.
expect animation lid Close
expect position lid 540 1320 1
expect animation tank/bubbles[0] Rise
wait 2.6
expect scene NextLevel
