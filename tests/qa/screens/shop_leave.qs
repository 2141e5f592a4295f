# Leaving the shop by its close button and by the back key returns to the level the player was on.
open-level 2
wait 0.2
open-menu shop
wait 0.2
expect scene Shop
tap closeButton
expect sound buttonClick
wait 0.2
expect scene Level2
open-menu shop
wait 0.2
key back
wait 0.2
expect scene Level2
# With no level opened yet, leaving leads to the start screen.
open-level -1
wait 0.2
open-menu shop
wait 0.2
tap closeButton
wait 0.2
expect scene StartScreen
