# With fewer than 25 coins the hint opens the shop instead and takes nothing.
open-level 2
wait 0.3
expect scene Level2
tap hintButton
wait 0.4
tap hintOkButton
wait 0.4
tap hintButton
wait 0.4
tap hintOkButton
wait 0.4
expect coins 0
expect text coinsTextField "0"
tap hintButton
expect sound buttonClick
wait 0.3
expect coins 0
expect scene Shop
