# The button hides under the cobweb in the corner: pressing it clears the web, a tick follows a second later.
open-level 16
wait 0.1
expect scene Level16
expect shown cizt
tap button
expect sound buttonClick
expect hidden cizt
expect not-interactable button
expect markers correct 0
wait 1.1
expect markers correct 1
wait 3.2
expect scene NextLevel
